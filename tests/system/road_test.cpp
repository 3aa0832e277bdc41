/*
 * Takes the sample through a whole session against a real web server and a game server played by
 * the test. Two versions are packed from one content folder, but only the first is offered at the
 * start; the second is published while the game is running, so that its restart finds an update.
 * The match sent by the server is generated beforehand from the sample's own scripts, which makes
 * the result shown by the game predictable. Success is judged by milestones in the output.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "pack/packer.h"
#include "support/game_server.h"
#include "support/lua_fixture.h"
#include "support/nginx.h"
#include "support/paths.h"

namespace Testing {
namespace {

using namespace Engine;

struct DecidedMatch {
    std::string bytes;
    std::string result;
};

/// The server's side: the sample's generator in an interpreter of its own.
DecidedMatch decideMatch(const std::string& schema) {
    Script lua;
    lua.setChunkLoader({[](const std::string& name) { return Files::read(sourcePath("sample/lua/" + name + ".lua")); },
                        [](const std::string&) { return std::string(); }});
    lua.globals().set("schema", schema);
    // The fixed seed makes the match repeatable. The bytes and the expected result come from the
    // same script table, so what the game decodes and shows can be compared with the result.
    const LuaResults decided = lua.doString(R"(
        local MatchScript = require("Match.MatchScript")
        local script = MatchScript.Make(2026)
        assert(#MatchScript.Goals(script) > 0)
        script.FieldArea = nil
        pb.load(schema)
        return pb.encode("Match", script), require("Match.Commentary").Result(MatchScript.Goals(script)))");
    return {decided.at(0).string(), decided.at(1).string()};
}

TEST(WholeRoad, UpdatesLogsInPlaysTheServersMatchTrainsAndRestartsIntoTheNextUpdate) {
    const TempFolder content;
    std::filesystem::copy(sourcePath("sample"), content.path(), std::filesystem::copy_options::recursive);
    content.write("lua/Screens/Road.lua", Files::read(sourcePath("tests/system/road/Road.lua")));
    const std::string schema = content / "files/match.pb";
    // The compiled schema is written into the content folder, so it is packed into both versions
    // as well as used here to encode the match. This has to happen before packing.
    ASSERT_EQ(
        Process("/usr/bin/protoc", {"-I", sourcePath("tests/system/road"), "-o", schema, "match.proto"}).wait().status,
        0);
    const DecidedMatch match = decideMatch(Files::read(schema));

    const Nginx nginx;
    for (const std::string version : {"9.0.1", "9.0.2"}) {
        // This module is the only difference between the two packs, and it is how "Stage 3 of
        // 9.0.2" can prove that the update was installed.
        content.write("lua/Edition.lua", "return '" + version + "'");
        Tarvik::Pack::pack(content.path(), nginx.folderOf(version), {.version = version});
    }

    GameServer server;
    nginx.offer("9.0.1", server.configMembers());
    server.onRequest([&](const GameServer::Request& request) {
        if (request.name == "Account.Login")
            return server.reply(request, GameServer::field("Welcome, " + request.data));
        // Any request other than the login publishes the next version before it is answered, so it
        // is already on offer when the game restarts.
        nginx.offer("9.0.2", server.configMembers());
        server.reply(request, GameServer::field(match.bytes));
    });

    const TempFolder data;
    Arguments options = nginx.options();
    options.insert(options.end(), {"--headless", "--fast", "--data", data.path(), "--pref", "sample.screen=road"});
    const Outcome run = Process(buildPath("pemarin"), options).wait(800);

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::size_t at = 0;
    for (const std::string& milestone : Arguments{"Stage 1 of 9.0.1", "Welcome, Ann", "Shown:   " + match.result,
                                                  "Stage 2 of 9.0.1", "Exercise 3 of 3", "Stage 3 of 9.0.2"}) {
        // Each search starts where the last milestone was found, so they must appear in this order
        // and not merely somewhere.
        at = run.out.find(milestone, at);
        ASSERT_NE(at, std::string::npos) << milestone << " is missing from\n" << run;
    }
}

}  // namespace
}  // namespace Testing
