#include "app/registry.h"

#include "engine/registry.h"
#include "framework/util/types.h"
#include "ui/events/types.h"

namespace Tarvik {

void registerAllTypes() {
    Engine::registerEngineTypes();
    registerUtilTypes();
    registerEventTypes();
}

}  // namespace Tarvik
