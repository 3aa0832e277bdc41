/*
 * Plays the server in the test process while a small game runs as a client, and follows one
 * request and its answer through two lives of the script. The script connects, prints the answer,
 * logs in again, repeats this and quits.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/game_server.h"
#include "support/small_game.h"

namespace {

using namespace Testing;

TEST(ServerSocket, AFastRunWaitsForItsAnswerAndConnectsAgainAfterARelogin) {
    GameServer server;
    server.onRequest([&](const GameServer::Request& request) {
        // The answer takes real time, while a fast run could let the script's timer of 20 run out
        // first and print "timed out".
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server.reply(request, GameServer::field("id " + std::to_string(request.id)));
    });

    SmallGame game;
    game.configure(server.configMembers());
    game.write("lua/Logic/Network.lua", "Network = {SendMsg = function() end, SendMsgUnLock = function() end}");
    game.script(R"(
        function OnReady()
            local net = LuaHelper.GetNetManager()
            Util.WaitTimeToCallback(20, {}, function() print("timed out") Util.QuitGame() end)
            function Network.OnConnect()
                net:SendMessageData("Login.Enter", "", function(reply)
                    print(reply:ReadString())
                    if Util.GetIntPrefs("again", 0) == 1 then return Util.QuitGame() end
                    Util.SetIntPrefs("again", 1)
                    ProjectManager.Instance:Relogin()
                end)
            end
            net:SendConnect()
        end)");

    const Outcome outcome = game.run();
    // The saved preference outlives the relogin: the first answer finds 0, stores 1 and logs in
    // again, and the second finds 1 and quits. Request numbers begin at 1 again.
    EXPECT_EQ(outcome.out, "id 1\nid 1\n") << outcome.err;
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(server.connections(), 2);
}

}  // namespace
