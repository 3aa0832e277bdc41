/// The native layer's services, for lookups by type.
#pragma once

namespace Tarvik {

void registerPlatformTypes();

}  // namespace Tarvik
