/// The connection to the game server, for lookups by type.
#pragma once

namespace Tarvik {

void registerNetworkTypes();

}  // namespace Tarvik
