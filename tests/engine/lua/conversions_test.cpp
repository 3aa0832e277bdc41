/*
 * Passes objects, assets, functions and containers between C++ and Lua and checks identity,
 * lifetime and error texts. The fixture binds two small classes to a fresh interpreter; scripts
 * then run through doString(), eval() and errorOf(). Shared objects and assets stay the same
 * object on both sides, while containers and plain values are copied.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/lua/binder.h"
#include "engine/lua/routines.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;

struct Ticket {
    virtual ~Ticket() = default;
    std::string seat = "A1";
    std::function<std::int32_t(std::int32_t)> price;
};

struct Printed {
    virtual ~Printed() = default;
    std::string ink = "black";
};

/// Its `Ticket` does not lie at its own address.
struct SeasonTicket final : Printed, Ticket {};

struct Conversions : testing::Test {
    Conversions() {
        // The derived class is bound before its base, so the order of binding must not matter.
        lua.bindClass<SeasonTicket, Ticket>("SeasonTicket").constructor<>().field("ink", &SeasonTicket::ink);
        lua.bindClass<Ticket>("Ticket").field("seat", &Ticket::seat).field("price", &Ticket::price);
    }

    Script lua;
};

TEST_F(Conversions, ASharedInstanceIsOneValueAndLivesWhileEitherSideHoldsIt) {
    lua.doString("ticket = SeasonTicket() ticket.seat = 'B7'");
    // Asking for the base gives an address inside the object, not its start. Handed back, it must
    // still be recognised as the value the script already has, including the ink that Ticket
    // lacks.
    auto ticket = lua.globals().get<std::shared_ptr<Ticket>>("ticket");
    EXPECT_EQ(ticket->seat, "B7");
    lua.globals().set("again", ticket);
    EXPECT_EQ(lua.eval("rawequal(ticket, again), again.ink"), "true, black");

    // The exchange empties the C++ side, and the old pointer dies with this statement. From here
    // on the script alone keeps the ticket alive.
    const std::weak_ptr<Ticket> watch = std::exchange(ticket, nullptr);
    lua.collectGarbage();
    EXPECT_FALSE(watch.expired());
    lua.doString("ticket, again = nil");
    lua.collectGarbage();
    EXPECT_TRUE(watch.expired());
}

TEST_F(Conversions, AScriptKeepsAnAssetLoadedUntilItIsUnloaded) {
    lua.globals().set("asset", makeAsset<Asset>());
    lua.collectGarbage();
    // The script held the only lasting reference, so the asset is still there after the
    // collection. Unloading ends it regardless, and later use becomes a script error.
    lua.globals().get<AssetRef<Asset>>("asset")->unload();
    EXPECT_THAT(lua.errorOf("return asset.name"), HasSubstr("destroyed"));
}

TEST_F(Conversions, CallbacksCrossBothWaysAndFallSilentWithTheirInterpreter) {
    const auto ticket = std::make_shared<Ticket>();
    ticket->price = [](std::int32_t count) { return count * 10; };
    lua.globals().set("ticket", ticket);
    // The local keeps the C++ function before the field is overwritten, so half does not call
    // itself. For 3 the result is 3 * 10 / 2 = 15. Read back, the field is the very function half.
    lua.doString("local full = ticket.price  function half(n) return full(n) / 2 end  ticket.price = half");
    lua.collectGarbage();
    EXPECT_EQ(ticket->price(3), 15);
    EXPECT_EQ(lua.eval("ticket.price == half"), "true");
    lua.close();
    // The callback outlives its interpreter and then returns a zero instead of calling into it.
    EXPECT_EQ(ticket->price(3), 0);
}

TEST_F(Conversions, ContainersAndValuesCrossByCopyAndABadItemIsNamed) {
    using Routes = std::map<std::string, std::vector<Vector3>>;
    lua.bindTable("T").function("echo",
                                [](Routes routes, std::optional<bool> flag) { return std::pair(routes, flag); });
    // The numeric key 7 becomes the text '7', and the missing flag becomes nil. Changing v
    // afterwards must not reach the copy that came back.
    lua.doString("v = Engine.Vector3(1, 2, 3)  routes, flag = T.echo {[7] = {v, -v * 2}}  v.x = 9");
    EXPECT_EQ(lua.eval("routes['7'][1], routes['7'][2], flag"), "(1, 2, 3), (-2, -4, -6), nil");
    EXPECT_THAT(lua.errorOf("T.echo {wing = {v, 5}}"),
                HasSubstr("T.echo: argument 1: entry 'wing': item 2: expected Engine.Vector3, got number"));
    EXPECT_THAT(lua.errorOf("return Engine.Vector3.dot(v, io.stdout)"), HasSubstr("got userdata"));
}

TEST_F(Conversions, AnErrorInATablesMetamethodIsAnException) {
    const LuaTable table =
        lua.doString("return setmetatable({}, {__index = function(_, key) error('no ' .. key) end})").front().table();
    // The lookup runs Lua code that fails outside any script call. The error has to arrive as a
    // C++ exception.
    EXPECT_THAT(errorOf([&] { table.get("goals"); }), HasSubstr("no goals"));
}

TEST_F(Conversions, RoutinesThatMisbehaveEndInTheLog) {
    const LogCapture log;
    bindRoutines(lua, SceneObject::create("host").transform());
    const struct {
        const char* statement;
        const char* error;
    } cases[] = {
        {"Engine.Routine.start(function() coroutine.yield('soon') end)", "cannot wait for a string"},
        {"function again() Engine.Routine.start(again) end again()", "nest too deeply"},
    };
    for (const auto& [statement, error] : cases) {
        lua.doString(statement);
        EXPECT_THAT(log.errors, testing::Contains(HasSubstr(error))) << statement;
    }

    const std::size_t errors = log.errors.size();
    // The routine waits for the next frame when its interpreter closes. Were it resumed
    // afterwards, the log would gain an error.
    lua.doString("Engine.Routine.start(function() coroutine.yield() error('ran on') end)");
    lua.close();
    runFrames(2);
    EXPECT_EQ(log.errors.size(), errors);
}

}  // namespace
TEST(LuaEnumerations, OfTheUiTakeOnlyTheirOwnValues) {
    Testing::Script lua;
    lua.doString("stack = Engine.SceneObject('List'):addComponent('StackLayout')");
    EXPECT_EQ(lua.errorOf("stack.alignment = Engine.Alignment.LowerRight"), "");
    EXPECT_THAT(lua.errorOf("stack.alignment = 9"), testing::HasSubstr("9 is no value of Engine.Alignment"));
}

}  // namespace Engine
