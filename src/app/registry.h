/// The one place that knows every room.
#pragma once

namespace Tarvik {

/// Makes the engine's and the game's classes known to content and to the scripts. Once per process.
void registerAllTypes();

}  // namespace Tarvik
