/*
 * Registers ResourceManager under its own name, with Manager as the second type argument.
 */
#include "resources/bundles/types.h"

#include "engine/scene/fields.h"
#include "resources/bundles/resource_manager.h"

namespace Tarvik {

void registerResourceTypes() {
    Types::add<ResourceManager, Manager>("ResourceManager");
}

}  // namespace Tarvik
