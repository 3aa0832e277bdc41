/*
 * Runs small games whose scripts fetch files through a reader inside a coroutine, and checks the
 * bytes, the text and the errors they get. The script yields on the reader until it is done and
 * only then looks at its fields. A failed read ends the launch with status 1, which is why these
 * scripts never quit by themselves.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/net/transfer.h"
#include "support/small_game.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

TEST(ReadWebFileData, GivesScriptsTheBytesAndTheTextOrFailsTheLaunch) {
    SmallGame game;
    // The byte order mark is kept in the data but dropped from the text: 3 + 5 bytes print as 8,
    // next to "hello".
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
    // An empty answer gives data of length 0 but no text at all. The third read prints nothing,
    // since the launch fails before its coroutine goes on.
    EXPECT_EQ(run.out, "8\thello\n0\tnil\n") << run;
    EXPECT_THAT(run.err, HasSubstr("/missing\nHTTP status 404"));
    EXPECT_THAT(game.events("LauchStep_Error").at(0), Contains(Pair("ErrorType", "ReadFileData")));
}

TEST(ReadWebFileData, ALocalFileMayBeAsLongAsAnAnswer) {
    SmallGame game;
    const std::string file = game.data.path() + "/long.bin";  // sparse, so that it takes no room on the disk
    Engine::Files::write(file, "");
    // One byte above the limit is the shortest file that must be refused.
    std::filesystem::resize_file(file, Engine::Transfer::kMostBytesInMemory + 1);
    game.script("local file = '" + file + R"('
        function OnReady()
            Engine.Routine.start(function()
                local reader = Tarvik.ReadWebFileData()
                coroutine.yield(reader:Do("file://" .. file))
                print(#reader.data)
            end)
        end)");

    const Outcome run = game.run();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "") << run;
    EXPECT_THAT(run.err, HasSubstr(fmt::format("longer than the {} bytes", Engine::Transfer::kMostBytesInMemory)));
}

}  // namespace
}  // namespace Testing
