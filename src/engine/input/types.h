#pragma once

namespace Engine {

/// Makes the gesture recognizers known to content.
void registerInputTypes();

}  // namespace Engine
