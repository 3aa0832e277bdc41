#include "engine/registry.h"

#include "engine/scene/types.h"

namespace Engine {

void registerEngineTypes() {
    registerSceneTypes();
}

}  // namespace Engine
