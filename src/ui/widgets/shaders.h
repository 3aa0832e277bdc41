/// The shaders of the masks and the emoji text.
#pragma once

namespace Tarvik {

/// Makes "UI/Circle Mask", "UI/Texture Alpha Mask" and "UI/Emoji" known to `Shader::find`.
void addWidgetShaders();

}  // namespace Tarvik
