/*
 * Enters the launch's two content types in the engine's registry, each with its base and name.
 */
#include "framework/launch/types.h"

#include "engine/scene/fields.h"
#include "framework/launch/game_manager.h"
#include "framework/launch/project_manager.h"

namespace Tarvik {

void registerLaunchTypes() {
    Types::add<ProjectManager, Component>("ProjectManager");
    Types::add<GameManager, Manager>("GameManager");
}

}  // namespace Tarvik
