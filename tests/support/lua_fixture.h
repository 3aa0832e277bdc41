/// An interpreter for tests, with the engine's classes bound.
#pragma once

#include <string>
#include <string_view>

#include "engine/lua/state.h"

namespace Testing {

/// `Script lua; bindSound(lua); EXPECT_EQ(lua.eval("Tarvik.SoundManager.Instance"), "nil");`
class Script : public Engine::LuaState {
public:
    Script();

    /// The values of the expressions as `tostring` writes them, separated by ", ".
    std::string eval(std::string_view expressions);

    /// The message of the error that the statements raise; empty when they raise none.
    std::string errorOf(std::string_view statements);
};

}  // namespace Testing
