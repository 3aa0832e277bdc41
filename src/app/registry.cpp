#include "app/registry.h"

#include "engine/registry.h"
#include "framework/util/types.h"

namespace Tarvik {

void registerAllTypes() {
    Engine::registerEngineTypes();
    registerUtilTypes();
}

}  // namespace Tarvik
