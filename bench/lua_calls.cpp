// What a script pays for a bound call, against a bare C function called from the same loop.
#include <fmt/format.h>

#include "engine/lua/binder.h"
#include "engine/lua/interpreter.h"
#include "engine/lua/looper.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/lua_fixture.h"
#include "targets.h"

namespace {

using namespace Engine;

// The script also reads isEnabled and transform from it, which are not declared here, so those
// rows include the way to inherited members.
struct Counter : Component {
    double add(double amount) { return total += amount; }
    double total = 0.0;
};

double twice(double value) {
    return value * 2.0;
}

// The yardstick: argument and result are handled by hand, and the returned 1 is the number of
// results. It calls the same function as the bound version, so that only the binding differs.
int rawTwice(lua_State* state) {
    lua_pushnumber(state, twice(luaL_checknumber(state, 1)));
    return 1;
}

double secondsPerLoop(LuaState& lua, std::string_view expression) {
    // Copying the globals to locals keeps their lookup out of the loop. The expression lands in
    // the loop body, for example as "local _ = Raw.twice(i)".
    const auto source = fmt::format(R"(
        local Raw, Bound, counter = Raw, Counter, counter
        return function() for i = 1, 10000 do local _ = {} end end)",
                                    expression);
    // The chunk returns the loop as a function, so compiling it is not timed. One call evaluates
    // the expression 10,000 times, and the cost of the loop itself is in both sides of every
    // ratio.
    const LuaFunction loop = lua.doString(source).front().function();
    return Bench::secondsPerCall([&] { loop.call(); });
}

void measureLuaCalls() {
    Testing::Script lua;
    lua.bindClass<Counter>("Counter")
        .function("twice", &twice)
        .method("add", &Counter::add)
        .field("total", &Counter::total);
    SceneObject& host = SceneObject::create("Host");
    // Has to be set before the first loop is made, since each chunk copies the global when it
    // runs.
    lua.globals().set("counter", host.addComponent<Counter>());
    {
        const LuaScope scope(lua.interpreter());
        // The pair of nulls ends the list, from which luaL_register fills the global table Raw.
        const luaL_Reg functions[] = {{"twice", &rawTwice}, {nullptr, nullptr}};
        luaL_register(scope.state(), "Raw", functions);
    }

    const double raw = secondsPerLoop(lua, "Raw.twice(i)");
    Bench::atMost("Lua static call / raw C call", secondsPerLoop(lua, "Bound.twice(i)") / raw, 3.0);
    Bench::atMost("Lua method call / raw C call", secondsPerLoop(lua, "counter:add(i)") / raw, 6.0);
    Bench::atMost("Lua field read / raw C call", secondsPerLoop(lua, "counter.total") / raw, 6.0);
    Bench::atMost("Lua inherited property read / raw C call", secondsPerLoop(lua, "counter.isEnabled") / raw, 6.0);
    Bench::atMost("Lua object property read / raw C call", secondsPerLoop(lua, "counter.transform") / raw, 6.0);

    // Empty callbacks, so that the count shows the looper's own work and not a script's.
    lua.doString("function OnFrame(dt) end function OnLateFrame() end function OnPhysicsStep(dt) end");
    host.addComponent<LuaLooper>(lua);
    Testing::runFrames(10);
    const auto allocations = Bench::allocationsOf([] { Testing::runFrames(100); });
    Bench::atMost("allocations in 100 idle frames with the looper", static_cast<double>(allocations), 0.0);
}

}  // namespace

BENCH_GROUP(luaCalls, measureLuaCalls);
