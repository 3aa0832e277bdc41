/// Makes the scene room's classes known to content.
#pragma once

namespace Engine {

void registerSceneTypes();

}  // namespace Engine
