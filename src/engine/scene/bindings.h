/// Scene objects, components, templates, scenes and the application for scripts.
#pragma once

namespace Engine {

class LuaState;

void bindScene(LuaState& lua);

}  // namespace Engine
