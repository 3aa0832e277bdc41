/// The match's components and assets, as content names them.
#pragma once

namespace Tarvik {

void registerMatchTypes();

}  // namespace Tarvik
