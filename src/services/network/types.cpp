/*
 * Adds the manager of the game connection and the component for web requests to `Types` by name.
 */
#include "services/network/types.h"

#include "engine/scene/fields.h"
#include "services/network/network_manager.h"
#include "services/network/web_manager.h"

namespace Tarvik {

void registerNetworkTypes() {
    Types::add<NetworkManager, Manager>("NetworkManager");
    Types::add<WebManager, Component>("WebManager");
}

}  // namespace Tarvik
