/// Makes bodies and colliders known to content.
#pragma once

namespace Engine {

void registerPhysicsTypes();

}  // namespace Engine
