/// Makes clips and their players known to content.
#pragma once

namespace Engine {

void registerAnimationTypes();

}  // namespace Engine
