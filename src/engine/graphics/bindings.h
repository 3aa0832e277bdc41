#pragma once

namespace Engine {

class LuaState;

/// Gives scripts the screen, cameras, renderers and their assets.
void bindGraphics(LuaState& lua);

}  // namespace Engine
