#include "engine/registry.h"

#include "engine/graphics/types.h"
#include "engine/input/types.h"
#include "engine/scene/types.h"

namespace Engine {

void registerEngineTypes() {
    registerSceneTypes();
    registerInputTypes();
    registerGraphicsTypes();
}

}  // namespace Engine
