/*
 * Runs scripts in a `Script` and checks what crosses between Lua and C++: values, the choice of an
 * overload, error texts, coroutines, interrupts and the memory bound. The fixture binds a small
 * class hierarchy and puts one component into the global `gate`; a test then binds functions of
 * its own, runs script text, and compares the results that `eval` joins or the message that
 * `errorOf` returns. Tests with routines call `bindRoutines` before they start one, then advance
 * frames under a living `LogCapture`, since a routine's error goes to the log. The line breaks
 * inside the script texts count, because expected messages hold positions such as `test:3:`.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <optional>

#include "engine/lua/binder.h"
#include "engine/lua/interpreter.h"
#include "engine/lua/interrupt.h"
#include "engine/lua/looper.h"
#include "engine/lua/routines.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// No enumerator has the value 7, which the misuse test needs for a number that is no `Side`.
enum class Side : std::int32_t { Left = 1, Right = 2 };

struct Gate : Component {
    std::int32_t width = 2;
    Side side = Side::Left;
};

// `pass` is bound for this class alone, so a script finds it only if the value is taken as a
// `Turnstile`, whatever static type C++ handed over.
struct Turnstile final : Gate {
    std::string pass(const std::string& who) const { return who + " passes"; }
};

struct Runtime : testing::Test {
    Runtime() {
        lua.bindEnum<Side>("Side", {{"Left", Side::Left}, {"Right", Side::Right}});
        lua.bindClass<Gate>("Gate").field("width", &Gate::width).field("side", &Gate::side);
        lua.bindClass<Turnstile, Gate>("Turnstile").method("pass", &Turnstile::pass);
        // The cast hides the real class on purpose: `gate:pass` works in the tests only because
        // the binding looks at the object's dynamic type.
        lua.globals().set("gate", static_cast<Gate*>(&gate));
    }

    Script lua;
    // The scene object owns the component and the fixture only refers to it, so C++ code must not
    // use this reference after a test has destroyed the object.
    Turnstile& gate = SceneObject::create("gate").addComponent<Turnstile>();
};

TEST_F(Runtime, AnObjectIsOneValueOfItsMostDerivedClass) {
    // The same object goes in a second time as another static type. `rawequal` ignores
    // metamethods, so "true" means that both globals hold one Lua value, not two that merely
    // compare equal.
    lua.globals().set("again", Ref<Component>(gate));
    lua.doString("gate.width = 5 gate.side = Side.Right");
    EXPECT_EQ(gate.width, 5);
    EXPECT_EQ(gate.side, Side::Right);
    EXPECT_EQ(lua.eval("rawequal(gate, again), gate:pass('Ann'), gate.sceneObject.name"), "true, Ann passes, gate");
}

TEST_F(Runtime, MisuseIsALuaErrorThatNamesTheMember) {
    // The less plain rows: `gate.pass('Ann')` with a dot puts the string in the place of the
    // object, and the last row puts a transform there. 2^31 is one more than a 32-bit signed field
    // can hold, so it is refused rather than wrapped. Reading an unknown member is an error too,
    // not nil.
    const struct {
        const char* statement;
        const char* member;
    } cases[] = {
        {"gate:pass({})", "Turnstile.pass"},
        {"gate.pass('Ann')", "Turnstile.pass"},
        {"gate:pass('a', 'b')", "Turnstile.pass"},
        {"gate.width = 'wide'", "width"},
        {"gate.width = 2^31", "width"},
        {"gate.side = 7", "side"},
        {"gate.height = 1", "height"},
        {"return gate.height", "height"},
        {"gate.transform = nil", "transform"},
        {"gate.pass(gate.transform, 'Ann')", "Turnstile.pass"},
    };
    for (const auto& [statement, member] : cases) EXPECT_THAT(lua.errorOf(statement), HasSubstr(member)) << statement;

    // The script's value outlives the component. Calling a method on it is then an error that
    // tells the method and the cause, while `isAlive` still answers.
    gate.sceneObject().destroyNow();
    runFrames();
    EXPECT_THAT(lua.errorOf("gate:pass('Ann')"), AllOf(HasSubstr("Turnstile.pass"), HasSubstr("destroyed")));
    EXPECT_EQ(lua.eval("gate:isAlive()"), "false");
}

TEST_F(Runtime, OverloadsGoByCountAndKindAndLargeIntegersStayExact) {
    // Binding a name again adds a form and does not replace the last one. The kind of the Lua
    // value decides, without Lua's own conversions: '1' goes to the string form although Lua could
    // read it as a number. Two arguments fit the last `f` alone, whose `Gate` also accepts the
    // derived `Turnstile`.
    lua.bindTable("T")
        .function("f", [](std::int32_t) { return "number"; })
        .function("f", [](const std::string&) { return "text"; })
        .function("f", [](bool) { return "flag"; })
        .function("f", [](const std::vector<float>& list) { return list.size(); })
        .function("f", [](float, const Gate&) { return "two"; })
        .function("next", [](std::int64_t value) { return value + 1; });
    EXPECT_EQ(lua.eval("T.f(1), T.f('1'), T.f(false), T.f({1, 2, 3}), T.f(1, gate)"), "number, text, flag, 3, two");
    // 9007199254740992 is 2^53, and the next integer has no double of its own. Passed as text, the
    // value keeps its digits on the way in, and the sum keeps them on the way out.
    EXPECT_EQ(lua.eval("T.next(41), T.next('9007199254740992')"), "42, 9007199254740993");
    // 2^62 would fit the parameter, but as a Lua number it lies where doubles no longer tell
    // neighbouring integers apart, so it is refused.
    EXPECT_THAT(lua.errorOf("T.next(2^62)"), HasSubstr("T.next"));
}

TEST_F(Runtime, ACallThatFitsNoFormListsEachFormOnceAsAScriptWritesIt) {
    // `float` and `double` are both "number" to a script, so the first two forms read alike and
    // the message lists three forms for the four bound here. The vector reads as a table, the
    // optional as its plain type, and the varargs as dots.
    lua.bindTable("T")
        .function("f", [](float, const LuaTable&, const LuaFunction&) {})
        .function("f", [](double, const LuaTable&, const LuaFunction&) {})
        .function("f", [](float, Side, const std::vector<Gate*>&, const std::function<void()>&) {})
        .function("f", [](const std::string&, std::optional<bool>, const LuaVarargs&) {});
    // The first call fits nowhere: two forms take only three arguments, one wants a `Side` where
    // the table stands, and one starts with a string. In the second, the object before the colon
    // is not counted as an argument, and `gate` is named by its most derived class.
    const struct {
        const char* statement;
        const char* message;
    } cases[] = {
        {"T.f(1, {}, print, 'data')",
         "T.f: no form of it takes (number, table, function, string); it takes (number, table, function), "
         "(number, Side, table, function) or (string, boolean, ...)"},
        {"gate:pass('Ann', gate)", "Turnstile.pass: no form of it takes (string, Turnstile); it takes (string)"},
    };
    for (const auto& [statement, message] : cases) EXPECT_THAT(lua.errorOf(statement), HasSubstr(message));
}

TEST_F(Runtime, ErrorsCrossBothWaysWithTheirTracebackAndUnwindTheLocals) {
    const auto witness = std::make_shared<int>();
    // `witness` is captured by reference, so the bound function adds nothing to the count; only
    // the `local` of a running call does.
    lua.bindTable("T").function("relay", [&witness](const LuaFunction& function) {
        const auto local = witness;
        function.call();
    });
    // The error rises in Lua, passes through the C++ frame of `relay`, back into Lua and out of
    // `doString`. The trace must still name `innermost`, whose frame is gone by the time the error
    // is caught.
    try {
        lua.doString("function innermost() error('deep') end T.relay(function() innermost() end)");
        FAIL();
    } catch (const LuaError& error) {
        EXPECT_THAT(error.what(), HasSubstr("deep"));
        EXPECT_THAT(error.stackTrace(), HasSubstr("innermost"));
    }
    // Endless recursion through Lua and C++ by turns must end as a Lua error and not exhaust the
    // process's stack. Which message comes is left open.
    EXPECT_THAT(lua.errorOf("function again() T.relay(again) end again()"), testing::Not(""));
    // Each level of the recursion held a copy. A count of 1 shows that every `relay` frame ran its
    // destructors while the error passed.
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Runtime, ClosingWaitsForTheRunningCallAndLeavesHandlesInvalid) {
    bool ranOn = false;
    // `close` is called from inside a running script, whose next statement calls `after`; the
    // interpreter therefore has to live until the outermost call returns.
    lua.bindTable("T").function("close", [this] { lua.close(); }).function("after", [&ranOn] { ranOn = true; });
    lua.doString("function quit() T.close() T.after() end");
    // Both handles are taken before the close, to see what becomes of them afterwards.
    const LuaFunction quit = lua.findFunction("quit");
    const LuaTable table = lua.newTable();

    quit.call();
    // The flag is read and reset in one step, so that the check after the second call sees only
    // what that call did.
    EXPECT_TRUE(std::exchange(ranOn, false));
    EXPECT_FALSE(quit.isValid());
    // Calling an invalid function does nothing and throws nothing, whereas asking an invalid table
    // for its length throws.
    quit.call();
    EXPECT_FALSE(ranOn);
    EXPECT_THROW(table.length(), Error);
}

TEST_F(Runtime, ModulesComeThroughTheLoaderAndTheLibrariesAreThere) {
    // The first function returns a module's source or nothing, the second a line for the error
    // when nothing was found. Both get the name with its dots turned into slashes: `a.b` arrives
    // as `a/b`.
    lua.setChunkLoader(
        {[](const std::string& name) { return name == "a/b" ? std::optional<std::string>("return 7") : std::nullopt; },
         [](const std::string& name) { return "\n\tnot in the box: " + name; }});
    EXPECT_EQ(lua.eval("(require 'a.b')"), "7");
    EXPECT_THAT(lua.errorOf("require 'a.c'"), HasSubstr("not in the box: a/c"));
    // One small call for each library: `match` gives the position after "ab", which is 3, and 6
    // and 3 share only the bit of value 2. The parentheses around `decode` keep its first result,
    // the nil, and drop the message that follows it.
    EXPECT_EQ(
        lua.eval(
            "require('lpeg').P('ab'):match('abc'), require('cjson').encode({1}), (require('cjson.safe').decode('{')),"
            "require('bit').band(6, 3), type(require('socket.core').tcp), (require('mime.core').b64('abc'))"),
        "3, [1], nil, 2, function, YWJj");
}

TEST_F(Runtime, CoroutinesWaitOnTheFrameLoopThatAlsoCallsTheGlobals) {
    const LogCapture log;
    bindRoutines(lua, gate);
    // The looper is added before the script defines `OnFrame` and `OnPhysicsStep`, so it cannot
    // depend on finding them when it is made.
    gate.sceneObject().addComponent<LuaLooper>(lua);
    lua.doString(R"(
        frames, steps, marks = 0, 0, {}
        function OnFrame() frames = frames + 1 end
        function OnPhysicsStep() steps = steps + 1 end
        Engine.Routine.start(function(pause)
            coroutine.yield()
            marks[1] = frames
            coroutine.yield(Engine.Seconds(pause))
            marks[2] = frames
            coroutine.yield(Engine.Routine.start(function() coroutine.yield(Engine.Until(function() return frames == 20 end)) end))
            error("at last")
        end, 0.5))");
    runSeconds(1);
    // The first yield ends in frame 1, and the wait of 0.5 seconds takes 15 frames more, to 16.
    // The inner routine then waits for frame 20 exactly, so its condition has to be polled in
    // every frame; the outer one resumes after it and raises the error that is logged.
    EXPECT_EQ(lua.eval("marks[1], marks[2], steps"), "1, 16, 50");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("at last")));
}

TEST_F(Runtime, ATerminationSignalInterruptsTheLoopWhereverItRuns) {
    // Stands for the signal's handler, which runs between two instructions of the script.
    lua.bindTable("T").function("signal", [] { interruptRunningScripts(); });
    // The first three loops have no end of their own, so an interrupt that went missing would hang
    // the test. In the row with two positions, `test:1:` comes from `error` and `test:2:` from the
    // line that called the wrapped coroutine.
    const struct {
        const char* statements;
        const char* error;
    } cases[] = {
        {"local n = 0\nwhile true do\n n = n + 1 if n == 50 then T.signal() end\nend", "test:3: interrupted"},
        {"local loop = coroutine.wrap(function()\n while true do T.signal() end\nend)\nloop()", "test:2: interrupted"},
        // Only the loop takes the error, not the script that resumed it and goes on.
        {"local _, message = coroutine.resume(coroutine.create(function()\n while true do T.signal() end\nend))\n"
         "for i = 1, 100 do end\nerror('only ' .. message, 0)",
         "only test:2: interrupted by a termination signal"},
        // Watching coroutines leaves their own errors as they were.
        {"local loop = coroutine.wrap(function() error('boom') end)\nloop()", "test:2: test:1: boom"},
        {"coroutine.resume(5)", "bad argument #1 to 'resume' (coroutine expected)"},
        {"coroutine.wrap(print)", "bad argument #1 to 'wrap' (Lua function expected)"},
    };
    for (const auto& [statements, error] : cases) EXPECT_THAT(lua.errorOf(statements), HasSubstr(error)) << statements;

    const LogCapture log;
    bindRoutines(lua, gate);
    // Lua takes a chunk name that begins with an equals sign as it stands, which gives the
    // `test:3:` expected below.
    lua.doString("Engine.Routine.start(function()\n coroutine.yield()\n while true do T.signal() end\nend)", "=test");
    runFrames(2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("test:3: interrupted by a termination signal")));

    // A signal while C++ visits the interpreter, such as in a `LuaTable::get`, after which no instruction of a script
    // runs, ends with that visit: it does not fall on the next script.
    {
        const LuaScope visit(lua.interpreter());
        interruptRunningScripts();
    }
    // The loop is long enough for a leftover interrupt to strike it. Undisturbed, it adds up to
    // 1000 * 1001 / 2 = 500500.
    EXPECT_EQ(lua.eval("(function() local n = 0 for i = 1, 1000 do n = n + i end return n end)()"), "500500");
}

TEST_F(Runtime, InTheRestOfATerminationSignalsFrameNoCallFromTheProgramRunsItsScript) {
    // This has to come before the signal is raised, since SIGTERM by default ends the process.
    Application::endOnTerminationSignals();
    // `std::raise` returns only after the handler has run, so the signal falls at a known place in
    // the script.
    lua.bindTable("T").function("signal", [] { std::raise(SIGTERM); });
    bindRoutines(lua, gate);
    // Each loop ends by itself, a little later, so that a fault shows as a result rather than a hang.
    lua.doString(R"(answer = 42
        function Count()
            local n = 0
            for i = 1, 1e6 do n = n + 1 end
            return n
        end
        function Stop()
            local _, message = pcall(function() T.signal() return Count() end)
            return Count() .. " after " .. message
        end
        Engine.Routine.start(function()
            coroutine.yield()
            resumed = Count()
        end))",
                 "=test");
    const LogCapture log;

    // The script that the signal came to catches its error and goes on, which a second signal would end.
    EXPECT_EQ(lua.findFunction("Stop").callAs<std::string>(),
              "1000000 after test:8: interrupted by a termination signal");
    EXPECT_EQ(errorOf([this] { lua.findFunction("Count").call(); }), "test:3: interrupted by a termination signal");
    runFrames(1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("test:13: interrupted by a termination signal")));
    // The program still reads what the scripts hold.
    EXPECT_EQ(lua.globals().get<int>("answer"), 42);
    // The global is still nil, so the assignment after the interrupted call never happened.
    EXPECT_TRUE(lua.globals().get<LuaVariant>("resumed").isNil());

    // What runs once the frames have stopped, such as `OnDestroy`, runs as ever.
    EXPECT_EQ(Application::run(), 0);
    EXPECT_EQ(lua.findFunction("Count").callAs<int>(), 1000000);
}

TEST_F(Runtime, ARunawayAllocationFailsWhereItRunsAndGivesItsMemoryBack) {
    // Asking for the count does not collect anything. The checks below therefore show that the
    // memory went back without the script or the test asking for it.
    const auto heldKilobytes = [this] { return std::stod(lua.eval("collectgarbage('count')")); };
    const double before = heldKilobytes();
    lua.setMemoryBound(std::size_t{8} << 20);
    constexpr char kBound[] = "not enough memory: scripts may hold at most 8 MiB";
    // The bound is 8388608 bytes, which some 80 pieces of 100000 reach. Appending `#t` makes each
    // piece a different string; Lua keeps equal strings only once, so without it the table would
    // hardly grow. The single requests ask for 20000000 bytes and fail by themselves.
    const struct {
        const char* statements;
        const char* place;
    } cases[] = {
        {"local t = {}\nwhile true do\n t[#t + 1] = string.rep('x', 1e5) .. #t\nend", "test:3: "},
        {"local grow = coroutine.wrap(function()\n local t = {} while true do t[#t + 1] = ('x'):rep(1e5) .. #t end\n"
         "end)\ngrow()",
         "test:2: "},
        // Caught, it is an error as any other, and what the loop held goes all the same.
        {"local _, message = pcall(function()\n local t = {} while true do t[#t + 1] = ('x'):rep(1e5) .. #t end\n"
         "end)\nerror('caught ' .. message, 0)",
         "caught test:2: "},
        // One call that asks for far more at once is refused on the spot.
        {"local piece = ('x'):rep(1e5)\nreturn piece:rep(200)", "test:2: "},
        {"local _, message = coroutine.resume(coroutine.create(function()\n return ('x'):rep(2e7)\nend))\n"
         "error('caught ' .. message, 0)",
         "caught test:2: "},
        {"local _, message = pcall(('x').rep, 'x', 2e7)\nerror('caught ' .. message, 0)", "caught test:1: "},
        // Lua itself calls no handler for memory that it refused.
        {"local _, message = xpcall(function()\n return ('x'):rep(2e7)\nend, function(m) return 'handled ' .. m end)\n"
         "error(message, 0)",
         "handled test:2: "},
    };
    for (const auto& [statements, place] : cases) {
        EXPECT_THAT(lua.errorOf(statements), HasSubstr(std::string(place) + kBound)) << statements;
        // The bound is far above this margin of 256 KB, so a loop's table that stayed alive would
        // show.
        EXPECT_LT(heldKilobytes(), before + 256) << statements;
    }

    const LogCapture log;
    bindRoutines(lua, gate);
    lua.doString(
        "Engine.Routine.start(function()\n coroutine.yield()\n local t = {} while true do t[#t + 1] = "
        "('x'):rep(1e5) .. #t end\nend)",
        "=test");
    runFrames(2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(std::string("test:3: ") + kBound)));
    EXPECT_LT(heldKilobytes(), before + 256);
    EXPECT_EQ(lua.eval("#('x'):rep(2e6)"), "2000000");

    // What a refused call held is collected where its error is caught, so that it refuses nothing after; and a string
    // that the scripts may hold takes no more than twice its length to build.
    EXPECT_EQ(lua.eval("pcall(function() local t = {} for i = 1, 60 do t[i] = ('x'):rep(1e5) .. i end\n"
                       "return ('x'):rep(5e6) end), #('x'):rep(3.5e6)"),
              "false, 3500000");
}

TEST_F(Runtime, ScriptsThatKeepMoreThanTheBoundEndTheRunAndNothingThatCallsThemAborts) {
    // `Kept` is a global, so a collection cannot free what the script gathers, unlike the local
    // tables of the test before.
    lua.setMemoryBound(std::size_t{8} << 20);
    const LogCapture log;
    // Every error is caught, and the scripts go on holding all that they had: in the end up to where the heap refuses.
    lua.doString(
        "Kept = {}\nlocal function grow() while true do Kept[#Kept + 1] = {} end end\npcall(grow)\n"
        "pcall(function() Kept.more = ('q'):rep(5e5) end)\npcall(grow)",
        "=test");
    // An error that the script catches cannot stop it here, so the application is told to quit,
    // with one line in the log.
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Lua cannot go on")));
    // Their last words still run.
    EXPECT_EQ(lua.eval("#('z'):rep(1e5)"), "100000");

    // What the program pushes outside a call is never refused, so it cannot end in Lua's panic.
    const LuaFunction length = lua.doString("return function(text) return #text end", "=test").at(0).function();
    // The argument is 2 MiB, pushed while the scripts already hold all they may. `callAs` has to
    // return its length, 2097152, instead of failing.
    EXPECT_EQ(length.callAs<double>(std::string(std::size_t{2} << 20, 'x')), 2 << 20);
    lua.globals().set("more", lua.newTable());
    lua.collectGarbage();
    // The bound still holds for what a script itself asks for.
    EXPECT_THAT(lua.errorOf("return ('y'):rep(1e6)"), HasSubstr("test:1: not enough memory: scripts may hold at most"));
    // The last refusal went to its caller as an error, so the log still has just the one line.
    EXPECT_EQ(log.errors.size(), 1);
}

}  // namespace
}  // namespace Engine
