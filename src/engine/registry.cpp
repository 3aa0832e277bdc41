#include "engine/registry.h"

#include "engine/graphics/types.h"
#include "engine/input/types.h"
#include "engine/physics/types.h"
#include "engine/scene/types.h"
#include "engine/trees/types.h"

namespace Engine {

void registerEngineTypes() {
    registerSceneTypes();
    registerPhysicsTypes();
    registerTreeTypes();
    registerInputTypes();
    registerGraphicsTypes();
}

}  // namespace Engine
