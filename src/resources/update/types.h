/// The hot update's components, for lookups by type.
#pragma once

namespace Tarvik {

void registerUpdateTypes();

}  // namespace Tarvik
