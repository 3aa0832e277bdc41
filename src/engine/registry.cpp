/*
 * Passes two start-up calls on to the engine's modules, one to register their types and one to
 * bind them to a Lua interpreter.
 */
#include "engine/registry.h"

#include "engine/animation/bindings.h"
#include "engine/animation/types.h"
#include "engine/assets/bindings.h"
#include "engine/assets/types.h"
#include "engine/audio/bindings.h"
#include "engine/audio/types.h"
#include "engine/core/bindings.h"
#include "engine/device/bindings.h"
#include "engine/graphics/bindings.h"
#include "engine/graphics/types.h"
#include "engine/input/bindings.h"
#include "engine/input/types.h"
#include "engine/net/bindings.h"
#include "engine/physics/types.h"
#include "engine/scene/bindings.h"
#include "engine/scene/types.h"
#include "engine/trees/types.h"
#include "engine/ui/bindings.h"
#include "engine/ui/types.h"

namespace Engine {

// The scene types go first; the physics types, for one, name the scene's Component as their base.
void registerEngineTypes() {
    registerSceneTypes();
    registerAssetTypes();
    registerAnimationTypes();
    registerAudioTypes();
    registerPhysicsTypes();
    registerTreeTypes();
    registerInputTypes();
    registerGraphicsTypes();
    registerUiTypes();
}

// The two lists differ: physics and trees register types but bind nothing here, while core, net
// and device only bind.
void bindEngine(LuaState& lua) {
    bindCore(lua);
    bindScene(lua);
    bindAssets(lua);
    bindNet(lua);
    bindDevice(lua);
    bindAnimation(lua);
    bindAudio(lua);
    bindUi(lua);
    bindInput(lua);
    bindGraphics(lua);
}

}  // namespace Engine
