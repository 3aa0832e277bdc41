/*
 * Runs text as a Lua chunk and turns its values, or its error, into a string to compare; eval("1 +
 * 1, nil") gives "2, nil".
 */
#include "support/lua_fixture.h"

#include <fmt/format.h>

#include "engine/registry.h"
#include "support/log_capture.h"

namespace Testing {

Script::Script() {
    Engine::bindEngine(*this);
}

std::string Script::eval(std::string_view expressions) {
    const Engine::LuaFunction tostring = findFunction("tostring");
    std::vector<std::string> texts;
    for (const Engine::LuaVariant& value : doString(fmt::format("return {}", expressions), "=test"))
        texts.push_back(tostring.callAs<std::string>(value));
    return fmt::format("{}", fmt::join(texts, ", "));
}

std::string Script::errorOf(std::string_view statements) {
    // Qualified, because this member hides the free function of the same name.
    return Testing::errorOf([&] { doString(statements, "=test"); });
}

}  // namespace Testing
