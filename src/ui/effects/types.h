#pragma once

namespace Tarvik {

/// Makes the effects, and the shaders they draw with, known to content.
void registerEffectTypes();

}  // namespace Tarvik
