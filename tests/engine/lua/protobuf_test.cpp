/*
 * Compares the Lua protobuf module with protoc, which serves as the reference. The fixture has
 * protoc compile a schema and encode one message, then gives both results to the script. Encoding
 * must match the reference byte for byte, and decoding must give back its values.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/lua_fixture.h"
#include "support/process.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;

constexpr char kSchema[] = R"(
    syntax = "proto3";
    package game;
    message Team {
        enum Side { HOME = 0; AWAY = 1; }
        message Player { string name = 1; sint32 form = 2; }
        int64 id = 1;
        Side side = 2;
        repeated Player players = 3;
        repeated int32 goals = 4;
        map<string, float> odds = 5;
        bytes crest = 6;
        bool ready = 7;
    })";

// The id is 2^53 + 1, which a double can't hold, so the Lua table carries it as text. The crest is
// the bytes 0 and 255 in both, octal here and decimal in Lua. A single entry in the map leaves no
// doubt about its order in the bytes.
constexpr char kAsText[] = R"(id: 9007199254740993 side: AWAY players { name: "Ann" form: -3 } players { name: "Bo" }
                              goals: [1, 300] odds { key: "win" value: 0.5 } crest: "\000\377" ready: true)";

constexpr char kAsTable[] =
    R"({id = "9007199254740993", side = "AWAY", players = {{name = "Ann", form = -3}, {name = "Bo"}},
                                goals = {1, 300}, odds = {win = 0.5}, crest = "\0\255", ready = true})";

struct Protobuf : testing::Test {
    Protobuf() {
        folder.write("team.proto", kSchema);
        folder.write("team.txt", kAsText);
        // With sh -c, the argument after the commands becomes $0, here the folder. The first
        // protoc writes the compiled schema, the second the encoded message to its output.
        const char* const commands =
            "cd \"$0\" && protoc -o team.pb team.proto && protoc --encode=game.Team team.proto <team.txt";
        lua.globals().set("reference", Process("/bin/sh", {"-c", commands, folder.path()}).wait().out);
        lua.globals().set("schema", Files::read(folder / "team.pb"));
        lua.doString("pb = require 'pb' pb.load(schema)");
    }

    TempFolder folder;
    Script lua;
};

TEST_F(Protobuf, AgreesWithProtocBothWays) {
    EXPECT_EQ(lua.eval(fmt::format("pb.encode('game.Team', {}) == reference", kAsTable)), "true");
    lua.doString("team = pb.decode('game.Team', reference)");
    EXPECT_EQ(
        lua.eval("team.id, team.players[1].form, team.players[2].form, team.goals[2], team.odds.win, #team.crest"),
        "9007199254740993, -3, 0, 300, 0.5, 2");
    // Bo's form reads as 0 although it was never sent. Encoding it again must leave it out, or the
    // bytes would differ.
    EXPECT_EQ(lua.eval("pb.encode('game.Team', team) == reference"), "true");
}

TEST_F(Protobuf, ErrorsNameTheTypeOrTheField) {
    const struct {
        const char* statement;
        const char* name;
    } cases[] = {
        {"pb.load('nonsense')", "descriptor set"},
        {"pb.encode('game.Club', {})", "game.Club"},
        {"pb.encode('game.Team', {players = {{form = 'good'}}})", "form"},
        {"pb.encode('game.Team', {side = 'NEUTRAL'})", "NEUTRAL"},
        {"pb.decode('game.Team', reference:sub(1, 15))", "game.Team"},
    };
    for (const auto& [statement, name] : cases) EXPECT_THAT(lua.errorOf(statement), HasSubstr(name)) << statement;
}

}  // namespace
}  // namespace Engine
