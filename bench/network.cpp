// How close the connection comes to what its passes allow, and what it costs while nothing is said.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>
#include <thread>

#include <fmt/format.h>

#include "engine/core/scope_exit.h"
#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "services/network/network_manager.h"
#include "support/frames.h"
#include "support/game_server.h"
#include "support/running_scripts.h"
#include "targets.h"

namespace {

using namespace Tarvik;
using Testing::GameServer;

constexpr int kRequests = 10000;

// std::clock adds up all threads of the process, so work done in the background counts too.
double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void measureRoundTrips(LuaState& lua) {
    GameServer server;
    server.becomeTheGameServer();
    server.echo();
    lua.doString(R"(
        local function nothing() end
        net, Network = Tarvik.NetworkManager.Instance, {OnConnect = nothing, SendMsg = nothing, SendMsgUnLock = nothing}
        net:SendConnect())");
    // Keeps the time to connect out of the measurement.
    Testing::waitUntil([&] { return server.hasClient(); });

    const auto inOrder = [&] { return lua.globals().get<std::int32_t>("inOrder"); };
    const double seconds = Bench::secondsOf([&] {
        // Only the direct successor raises the count. If 3 arrives ahead of 2, it is ignored and
        // the count stays at 2 from then on, so a lost or swapped reply keeps it from reaching
        // kRequests.
        lua.doString(fmt::format(R"(
            inOrder, net.bLimitSendNum = 0, false
            local function count(reply) if tonumber(reply:ReadString()) == inOrder + 1 then inOrder = inOrder + 1 end end
            for i = 1, {} do net:SendMessageData("A.B", ("%05d"):format(i), count) end)",
                                 kRequests));
        Testing::waitUntil([&] { return inOrder() == kRequests; });
    });

    // One sample stands for all requests, since %05d gives each number from 1 to 10000 five
    // digits. The total divided by the buffer size is the number of passes needed, and that times
    // the length of a pass is the time allowed.
    const auto bytes = static_cast<double>(kRequests * GameServer::message("A.B", GameServer::field("00000")).size());
    const double allowed = bytes / SocketClient::MAX_BUFFER_SIZE * std::chrono::duration<double>(kNetworkPass).count();
    Bench::atLeast("replies in order", inOrder(), kRequests);
    Bench::atMost("10,000 requests / what the passes allow", seconds / allowed, 1.2);
}

// Against a listener that never accepts, so that no server's thread is in the figure. The system connects all the same.
void measureIdling(NetworkManager& manager) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const ScopeExit closing([=] { close(listener); });
    // The port stays 0, so the system picks a free one, which getsockname writes back into this
    // structure for the client to use.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* address = reinterpret_cast<sockaddr*>(&local);
    if (bind(listener, address, size) || listen(listener, 1) || getsockname(listener, address, &size))
        throw Error("cannot listen on the loopback");
    AppConst::SocketPort = ntohs(local.sin_port);
    manager.SendConnect();

    // This thread sleeps through the measurement, so the processor time comes from elsewhere in
    // the process. The limit of 1 percent is 30 ms in 3 seconds.
    const double before = processorSeconds();
    const double idle = Bench::secondsOf([] { std::this_thread::sleep_for(std::chrono::seconds(3)); });
    // Asked only after the sleep, which gives the connection time to come about. Without one, the
    // figure would say nothing about idling.
    if (manager.IsNoConnect()) throw Error("the idle connection was never made");
    Bench::atMost("idle connection, percent of a core", 100.0 * (processorSeconds() - before) / idle, 1.0);
}

void measureNetwork() {
    auto& manager = SceneObject::create("Network").addComponent<NetworkManager>();
    manager.LaunchInitialize();
    // Its server is gone when this returns, so the idle part makes the same manager connect anew,
    // to a listener of its own.
    measureRoundTrips(Testing::runningScripts());
    measureIdling(manager);
}

}  // namespace

BENCH_GROUP(network, measureNetwork);
