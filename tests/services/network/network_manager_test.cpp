/*
 * Drives NetworkManager from Lua and compares what the script callbacks hear with an expected line
 * of text. The callbacks append to a Lua list, and fetching that list empties it. The first tests
 * queue events directly with AddEvent and run frames; the GameSocket tests connect to a local
 * GameServer and reach the same callbacks through a real connection. Socket traffic does not keep
 * step with the frames, so those tests wait for a number of lines or requests before they compare.
 */
#include "services/network/network_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "support/frames.h"
#include "support/game_server.h"
#include "support/log_capture.h"
#include "support/restored.h"
#include "support/running_scripts.h"

namespace {

using namespace Tarvik;
using namespace Testing;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// hear joins its arguments with table.concat, which takes only strings and numbers, so a boolean
// has to go through tostring first.
constexpr char kScripts[] = R"(
    net, heard = Tarvik.NetworkManager.Instance, {}
    function hear(...) heard[#heard + 1] = table.concat({...}, " ") end
    function reader(label) return function(buffer) hear(label, buffer:ReadString()) end end
    Network, Shop = {}, {Buy = reader("Shop.Buy"), News = reader("Shop.News")}
    for name in ("OnConnect OnDisconnect OnConnectFail SendMsg SendMsgLock SendMsgUnLock RecvServerMsgID"):gmatch("%S+") do
        Network[name] = function(...) hear(name, ...) end
    end)";

std::string news(std::string_view text, int requestId = 0, int serverId = 0) {
    return GameServer::message("Shop.News", GameServer::field(text), requestId, serverId);
}

struct NetworkEvents : testing::Test {
    NetworkEvents() {
        manager->LaunchInitialize();
        lua.doString(kScripts);
    }

    /// What the scripts have heard since the last time.
    std::string heard() {
        return lua.doString("local all = heard heard = {} return table.concat(all, ', ')")[0].string();
    }

    // Drops the two length bytes that lead the frame and queues the rest as event 110, with no
    // socket involved.
    static void arrive(const std::string& frame) {
        NetworkManager::AddEvent(110, frame.substr(2), static_cast<std::int32_t>(frame.size()) - 2);
    }

    LogCapture log;
    LuaState& lua = runningScripts();
    Ref<NetworkManager> manager = SceneObject::create("Network").addComponent<NetworkManager>();
};

struct GameSocket : NetworkEvents {
    // Runs after the Restored members below have stored the old address, so the change is undone
    // when the test ends.
    GameSocket() { server.becomeTheGameServer(); }

    // The game server's address, which the tests and their scripts change.
    const Restored<std::string> domain{AppConst::DomainAddress};
    const Restored<std::string> address{AppConst::SocketAddress};
    const Restored<std::int32_t> port{AppConst::SocketPort};

    // Returns whatever has been heard when the wait ends, so the caller's comparison catches
    // missing lines as well as surplus ones.
    std::string await(int lines) {
        waitUntil([&] { return lua.globals().get<LuaTable>("heard").length() >= lines; });
        return heard();
    }

    void connect() {
        const int before = server.connections();
        lua.doString("net:SendConnect()");
        ASSERT_EQ(await(1), "OnConnect");
        // The client can report its connection before the server has counted it. Without this wait
        // a test might act on the server's previous connection.
        ASSERT_TRUE(waitUntil([&] { return server.connections() > before; }));
    }

    void awaitRequests(std::size_t count) {
        ASSERT_TRUE(waitUntil([&] { return server.requestCount() >= count; }));
    }
    static void letPassesGoBy() {
        waitUntil([] { return false; }, 0.35);
    }

    GameServer server;
};

TEST_F(NetworkEvents, AMalformedPayloadIsLoggedAndThoseBehindItArrive) {
    // The last two claim lengths of -1 and 2147483647, which the 13 bytes behind them cannot
    // satisfy.
    const std::string payloads[] = {"", "\1", GameServer::field("Shop.News") + "\1\1\1",
                                    GameServer::number(-1, 4) + "Shop.News....",
                                    GameServer::number(0x7FFFFFFF, 4) + "Shop.News...."};
    for (const std::string& payload : payloads) arrive(GameServer::frame(payload));
    arrive(news("fine"));
    runFrames();
    EXPECT_EQ(heard(), "Shop.News fine");
    EXPECT_THAT(log.errors, testing::AllOf(SizeIs(std::size(payloads)), testing::Each(HasSubstr("malformed"))));
}

TEST_F(NetworkEvents, ATargetWithoutExactlyOneDotReleasesNothing) {
    // This send takes id 1, which is why the first error below can name Shop.Buy. The bad answer
    // neither unlocks request 1 nor reports its server id 5, so nothing is heard.
    lua.doString("net:SendMessageData('Shop.Buy', '') heard = {}");
    arrive(GameServer::message("Shop", "", 1, 5));
    arrive(GameServer::message("A.B.C", "", 2, 6));
    lua.doString("Tarvik.NetworkManager.AddEvent(7, 'ignored', 7)");
    runFrames();
    EXPECT_EQ(heard(), "");
    EXPECT_THAT(log.errors, ElementsAre("网络消息函数参数不等于2 msg = ShopmsgId:1 callFuncName: Shop.Buy",
                                        "网络消息函数参数不等于2 msg = A.B.CmsgId:2 callFuncName: ", "错误事件"));
}

TEST_F(NetworkEvents, APauseOrAnErrorKeepsTheRestAndADisconnectDropsIt) {
    lua.doString("Shop.Pause = function() net:PauseEvent(true) end Shop.Fail = function(b) b:Close() error('oh') end");
    // Once the pause is lifted, a frame handles news one and then the failing message, whose error
    // ends that frame's work. The following frames go on with news two and the disconnect, and the
    // news queued behind that is lost.
    for (const auto& frame :
         {GameServer::message("Shop.Pause"), news("one"), GameServer::message("Shop.Fail"), news("two")})
        arrive(frame);
    NetworkManager::AddEvent(102, {}, 0);
    arrive(news("lost"));

    runFrames(3);
    EXPECT_EQ(heard(), "");
    lua.doString("net:PauseEvent(false)");
    runFrames();
    EXPECT_EQ(heard(), "Shop.News one");
    runFrames(2);
    EXPECT_EQ(heard(), "Shop.News two, OnDisconnect");
}

TEST_F(NetworkEvents, ACallbackHearsEveryAnswerUntilItsIdComesRoundAgain) {
    // Neither a call by hand nor an answer uses the callback up: the one for request 1 is reached
    // by both.
    lua.doString("net:SendMessageData('Shop.Buy', '', reader('old')) heard = {} net:MsgCallBack(1, 'own')");
    arrive(news("again", 1));
    runFrames();
    EXPECT_EQ(heard(), "old own, old again, SendMsgUnLock 1");

    // Ids run to 65535 and go on at 1, skipping 0, the value carried by messages that answer no
    // request. The new request 1 has no callback and the old one is gone, so the answer goes to
    // Shop.News.
    lua.doString(R"(
        Network.SendMsg = function(_, id) last = id end
        for id = 2, 65535 do net:SendMessageData("Shop.Buy", "") end
        hear(last) net:SendMessageData("Shop.Buy", "") hear(last))");
    arrive(news("new", 1));
    runFrames();
    EXPECT_EQ(heard(), "65535, 1, Shop.News new, SendMsgUnLock 1");
}

TEST_F(GameSocket, RepliesGoToTheCallbackOrToTheFunctionTheyName) {
    const Restored logMessages(AppConst::LogNetMessage, true);
    server.echo();
    connect();
    lua.doString(
        "net:SendMessageDataLock('Shop.Buy', 'boots', reader('bought')) net:SendMessageData('Shop.Buy', 'ball')");
    EXPECT_EQ(await(6),
              "SendMsgLock Shop.Buy 1, SendMsg Shop.Buy 2, bought boots, SendMsgUnLock 1, "
              "Shop.Buy ball, SendMsgUnLock 2");
    server.send(news("sale", 0, 9));
    EXPECT_EQ(await(2), "Shop.News sale, RecvServerMsgID 9");
    // A news payload has 21 bytes besides its text, so the four letters of sale make the length
    // 25.
    EXPECT_THAT(log.lines,
                testing::IsSupersetOf({"ClientMsg:(1)Shop.Buy", "ServerMsg:(1)", "ServerMsg:Shop.News, Length = 25"}));
}

TEST_F(GameSocket, TheLongestFramesCrossAndALongerOneIsRefusedWithoutAnId) {
    connect();
    // A frame's payload ends at 65535 bytes, of which 9 are not data here, so 65526 fits and 65527
    // does not. The refused send uses up no id: the next one still gets 1.
    EXPECT_THAT(errorOf([&] { lua.doString("net:SendMessageData('A.B', ('x'):rep(65527))"); }), HasSubstr("too long"));
    lua.doString("net:SendMessageData('A.B', ('x'):rep(65526))");
    EXPECT_EQ(heard(), "SendMsg A.B 1");
    awaitRequests(1);
    EXPECT_EQ(server.requests()[0].data.size(), 65526u);

    const std::string text(65535 - 21, 'y');
    server.send(news(text));
    EXPECT_TRUE(await(1) == "Shop.News " + text);
}

TEST_F(GameSocket, AStreamMayArriveAByteAPass) {
    lua.doString("A = {B = function(buffer) hear(buffer:ReadByte()) end}");
    connect();
    // The stream opens with an empty frame, which must not disturb the one behind it.
    for (const char byte : GameServer::frame("") + GameServer::message("A.B", "\7")) {
        EXPECT_EQ(heard(), "");
        server.send({&byte, 1});
        waitUntil([] { return false; }, 0.11);
    }
    EXPECT_EQ(await(1), "7");
}

TEST_F(GameSocket, TheLimiterLets31GoAndThenThreeAPass) {
    connect();
    lua.doString("for i = 1, 46 do net:SendMessageData_NoID('A.B', i) end");
    awaitRequests(46);
    auto requests = server.requests();
    for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(requests[i].data, std::to_string(i + 1));
    // The 46 requests are 31 at once and then 15 in threes, over five more passes. Asking for only
    // four leaves one pass of slack for timing.
    EXPECT_GE(requests.back().arrival - requests.front().arrival, 4 * kNetworkPass);

    // At the limiter's pace these would outlast the wait.
    lua.doString("net.bLimitSendNum = false for i = 1, 2000 do net:SendMessageData_NoID('A.B', '') end");
    awaitRequests(2046);
}

TEST_F(GameSocket, TheCacheResendsWhatFollowsTheAcknowledgedRequest) {
    connect();
    lua.doString(R"(
        net:OpenCacheSendBuffer(true)
        net:SendMessageData("Shop.Buy", "a") net:SendMessageData("Shop.Buy", "b") net:SendMessageData_NoID("Shop.Buy", "-")
        net:SendMessageDataLock("Shop.Buy", "c", reader("bought")) net:SendMessageData("Shop.Buy", "d") heard = {})");
    // The five requests have to be out before the connection drops, so that what goes out later is
    // a repeat.
    awaitRequests(5);
    server.closeClient();
    EXPECT_EQ(await(1), "OnDisconnect");

    server.echo();
    connect();
    lua.doString("net:RemoveCacheSendBuffer(4) net:SendCacheBuffer(2)");
    // Requests 3 and 4 follow 2 and go out again under their old ids, and c keeps its lock and its
    // callback across the reconnect. The request without an id is not repeated.
    EXPECT_EQ(await(6),
              "SendMsgLock Shop.Buy 3, SendMsg Shop.Buy 4, bought c, SendMsgUnLock 3, Shop.Buy d, SendMsgUnLock 4");

    lua.doString("net:CloseConnect() net:RemoveCacheSendBuffer(3) net:SendCacheBuffer(99) net:SendCacheBuffer(4)");
    EXPECT_EQ(heard(), "SendMsg Shop.Buy 4");
    lua.doString("for i = 1, 21 do net:SendMessageData('A.B', '') end net:SendCacheBuffer(0)");
    EXPECT_THAT(log.errors, ElementsAre("缓存包达到21个"));
}

TEST_F(GameSocket, APeerThatGoesAwayAtAnyMomentGivesOneDisconnect) {
    // The peer leaves an idle line, a frame cut off after 9 bytes, and 12 MB (200 * 60000) of
    // requests stuck behind a server that does not read.
    const std::function<void()> moments[] = {
        [] {},
        [&] { server.send(news("cut short").substr(0, 9)); },
        [&] { lua.doString("for i = 1, 200 do net:SendMessageData_NoID('A.B', ('x'):rep(60000)) end"); },
    };
    lua.doString("net.bLimitSendNum = false");
    server.setDeaf(true);
    for (const auto leave : {&GameServer::closeClient, &GameServer::resetClient})
        for (const auto& moment : moments) {
            connect();
            moment();
            waitUntil([] { return false; }, 0.15);
            (server.*leave)();
            EXPECT_EQ(await(1), "OnDisconnect");
            EXPECT_TRUE(manager->IsNoConnect());
        }
    // Gives a second OnDisconnect the time to show up.
    letPassesGoBy();
    EXPECT_EQ(heard(), "");
}

TEST_F(GameSocket, WhatWasSentBeforeACloseStillArrives) {
    connect();
    server.send(news(std::string(20000, 'x'), 0, 1).append(news("bye")));
    // The disconnect has to queue behind the frames already sent, because it drops whatever comes
    // after it.
    server.closeClient();
    EXPECT_THAT(await(4), testing::EndsWith("x, RecvServerMsgID 1, Shop.News bye, OnDisconnect"));
}

TEST_F(GameSocket, FramesThatAServerIsSlowToTakeArriveWholeWhileItIsStillHeard) {
    server.setDeaf(true);
    connect();
    lua.doString("net.bLimitSendNum = false for i = 1, 200 do net:SendMessageData_NoID('A.B', ('x'):rep(60000)) end");
    letPassesGoBy();
    server.send(news("busy"));
    EXPECT_EQ(await(1), "Shop.News busy");
    server.setDeaf(false);
    // A frame taken in pieces has to continue at the right byte. A slip would garble the lengths
    // that follow, and the count would not reach 200.
    awaitRequests(200);
}

TEST_F(GameSocket, AFailedConnectCanBeRepeatedFromItsOwnCallback) {
    // 70000 lies above 65535, the highest port number. The manager has to be free again by the
    // time it reports the failure, because the callback starts the next attempt from inside.
    for (const int port : {GameServer().port(), 70000}) {
        AppConst::SocketPort = port;
        lua.doString(fmt::format(R"(
            function Network.OnConnectFail()
                hear("failed", tostring(net:IsNoConnect())) Tarvik.AppConst.SocketPort = {} net:SendConnect()
            end
            net:SendConnect())",
                                 server.port()));
        EXPECT_EQ(await(2), "failed true, OnConnect");
    }
}

TEST_F(GameSocket, WithoutAUsableDomainThePlainAddressServes) {
    // A label of this length fails before any name server is asked.
    for (const std::string& domain : {std::string(), std::string(300, 'x')}) {
        AppConst::DomainAddress = domain;
        connect();
    }
    // An empty domain is skipped without an error, so only the unresolvable one is logged.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot resolve")));
    EXPECT_THAT(log.lines, Contains(fmt::format("开始连接服务器[127.0.0.1:{}]", server.port())).Times(2));
}

TEST_F(GameSocket, ADomainMayBeIPv6) {
    std::optional<GameServer> other;
    if (!errorOf([&] { other.emplace("::1"); }).empty()) GTEST_SKIP() << "no IPv6 loopback";
    other->echo();
    other->becomeTheGameServer();
    // The request is made before the connection stands, so it has to be held until then.
    lua.doString("net:SendConnect() net:SendMessageData_NoID('Shop.Buy', 'six')");
    EXPECT_EQ(await(2), "OnConnect, Shop.Buy six");
}

TEST_F(GameSocket, TheManagerMayBeDestroyedWhileConnectingOrStuckSending) {
    server.setDeaf(true);
    connect();
    lua.doString("net.bLimitSendNum = false for i = 1, 200 do net:SendMessageData_NoID('A.B', ('x'):rep(60000)) end");
    letPassesGoBy();
    for (int round = 0; round < 50; ++round) {
        // The first pass destroys a manager that is stuck sending, and later ones a manager that
        // has just begun to connect. The event queued while there is none must not reach the
        // scripts through the next.
        manager->sceneObject().destroyNow();
        NetworkManager::AddEvent(101, {}, 0);
        runFrames();
        manager = SceneObject::create("Network").addComponent<NetworkManager>();
        manager->LaunchInitialize();
        manager->SendConnect();
    }
    EXPECT_EQ(heard(), "");
}

}  // namespace
