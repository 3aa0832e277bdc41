#include "app/registry.h"

#include "engine/registry.h"

namespace Tarvik {

void registerAllTypes() {
    Engine::registerEngineTypes();
}

}  // namespace Tarvik
