/// Makes the pool manager known by name.
#pragma once

namespace Tarvik {

void registerPoolTypes();

}  // namespace Tarvik
