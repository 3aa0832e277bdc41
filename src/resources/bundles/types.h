/// Makes the resource manager known by name.
#pragma once

namespace Tarvik {

void registerResourceTypes();

}  // namespace Tarvik
