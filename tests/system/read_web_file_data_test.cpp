#include <gmock/gmock.h>

#include "support/small_game.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

TEST(ReadWebFileData, GivesScriptsTheBytesAndTheTextOrFailsTheLaunch) {
    SmallGame game;
    game.write("files/marked.txt", "\xEF\xBB\xBFhello");
    game.server.reply("/empty", "");
    game.script("local server = '" + game.server.url() + R"('
        local function read(address)
            local reader = Tarvik.ReadWebFileData()
            assert(reader.data == nil and reader.text == nil)
            coroutine.yield(reader:Do(address))
            print(#reader.data, reader.text)
        end
        function OnReady()
            Engine.Routine.start(function()
                read(Util.AppContentPath() .. "marked.txt")
                read(server .. "/empty")
                read(server .. "/missing")
            end)
        end)");

    const Outcome run = game.run();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "8\thello\n0\tnil\n") << run;
    EXPECT_THAT(run.err, HasSubstr("/missing\nHTTP status 404"));
    EXPECT_THAT(game.events("LauchStep_Error").at(0), Contains(Pair("ErrorType", "ReadFileData")));
}

}  // namespace
}  // namespace Testing
