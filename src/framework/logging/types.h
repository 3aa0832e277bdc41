/// The log capture, for lookups by type.
#pragma once

namespace Tarvik {

void registerLoggingTypes();

}  // namespace Tarvik
