/// Calls the scripts' globals `OnFrame(dt)`, `OnLateFrame()` and `OnPhysicsStep(dt)`, those that exist.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/scene/component.h"

namespace Engine {

class LuaInterpreter;
class LuaState;

class LuaLooper final : public Component {
public:
    explicit LuaLooper(LuaState& lua);

    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void callGlobal(const char* name, std::initializer_list<float> arguments);

    std::shared_ptr<LuaInterpreter> interpreter_;
};

}  // namespace Engine
