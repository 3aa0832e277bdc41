/*
 * Registers the bridge and the web view under their names, each with its base type, for lookups by
 * type.
 */
#include "services/platform/types.h"

#include "engine/scene/fields.h"
#include "services/platform/platform_bridge_manager.h"
#include "services/platform/web_mediator.h"

namespace Tarvik {

void registerPlatformTypes() {
    Types::add<PlatformBridgeManager, Manager>("PlatformBridgeManager");
    Types::add<WebMediator, Component>("WebMediator");
}

}  // namespace Tarvik
