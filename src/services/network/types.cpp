#include "services/network/types.h"

#include "engine/scene/fields.h"
#include "services/network/network_manager.h"

namespace Tarvik {

void registerNetworkTypes() {
    Types::add<NetworkManager, Manager>("NetworkManager");
}

}  // namespace Tarvik
