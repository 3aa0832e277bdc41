/*
 * Runs one TCP connection on a thread of its own, from the connect through passes of sending,
 * receiving and resting. Queued frames go out through `toSendBuffers`, and arrived bytes gather in
 * `memStream` until they form frames, which leave through `addEvent_`. The atomic state ties the
 * two threads together: the network thread moves it only by compare-and-exchange, so a `Close`
 * from the owner wins over any step that the thread has not yet taken.
 */
#include "services/network/socket_client.h"

#include <utility>

#include "engine/core/error.h"
#include "framework/config/app_const.h"
#include "framework/util/log.h"
#include "services/network/protocal.h"

namespace Tarvik {
namespace {

/// Nothing when no domain is set or it cannot be resolved.
std::optional<IpAddress> addressOfDomain() {
    if (AppConst::DomainAddress.empty()) return std::nullopt;
    try {
        const auto addresses = resolveHost(AppConst::DomainAddress);
        if (!addresses.empty()) return addresses.front();
        Util::LogError("解析IP地址失败");
    } catch (const Error& error) {
        Util::LogError(error.what());
    }
    return std::nullopt;
}

IpAddress fallbackAddress() {
    return elementAt(resolveHost(AppConst::SocketAddress, AddressFamily::IPv4), 0, "address of the game server");
}

}  // namespace

SocketClient::SocketClient(SendQueue& frames, const SendLimits& limits, EventSink addEvent)
    : toSendBuffers(frames), limits_(limits), addEvent_(std::move(addEvent)) {}

void SocketClient::ConnectServer() {
    if (state() == netState::ToConnect) return;
    Close();
    sockteClientState = netState::ToConnect;

    const std::optional<IpAddress> address = addressOfDomain();
    const std::string& host = address ? address->text : AppConst::SocketAddress;
    Util::Log(fmt::format("开始连接服务器[{}:{}]", host, AppConst::SocketPort));
    try {
        // The fallback name is resolved inside the `try`, so a failed lookup can end in
        // `ConnectFail` just as a failed thread start does.
        client.emplace(address ? *address : fallbackAddress(), AppConst::SocketPort);
        netThread = std::thread(&SocketClient::OnConnect, this);
    } catch (const std::exception& error) {
        Util::LogError(error.what());
        addEvent_(Protocal::ConnectFail, {});
        Close();
    }
}

void SocketClient::Close() {
    // The thread must have ended before the rest is touched, since the buffers and the client are
    // its own while it runs.
    StopNetThread();
    sockteClientState = netState::None;
    memStream.clear();
    unsent_.clear();
    client.reset();
}

std::chrono::steady_clock::duration SocketClient::silence() const {
    return std::chrono::steady_clock::now() - lastTraffic_.load();
}

void SocketClient::StopNetThread() {
    if (!netThread.joinable()) return;
    // Set before the join, as the thread's loops end on it. Its later state changes then fail, and
    // with them the events that depend on them.
    sockteClientState = netState::DisConnecting;
    client->interrupt();
    netThread.join();
}

// The state changes before the event is raised, so that a script that hears of a failure can connect again at once.
void SocketClient::OnConnect() {
    try {
        const bool connected = client->awaitConnected();
        noteTraffic();
        if (connected && changeState(netState::ToConnect, netState::Connected)) {
            addEvent_(Protocal::Connect, {});
            NetStart_Thread();
        }
    } catch (const std::exception& error) {
        // An exception before the state became `Connected` changes nothing here and falls through
        // to `ConnectFail` below; a later one raises `Disconnect`.
        OnDisconnected(DisType::Exception_NetStart, error.what());
    }
    if (changeState(netState::ToConnect, netState::None)) addEvent_(Protocal::ConnectFail, {});
}

void SocketClient::NetStart_Thread() {
    SendLimiter limiter(limits_);
    while (state() == netState::Connected && client->isConnected()) {
        sendQueued(limiter);
        receiveArrived();
        limiter.endPass();
        client->sleep(kNetworkPass);
    }
    // Also reached after `Close` or a failed read or write, when the state is no longer
    // `Connected` and the call does nothing.
    OnDisconnected(DisType::Disconnect, "the server has closed it");
}

void SocketClient::sendQueued(SendLimiter& limiter) {
    // The rest of a partly sent frame must go before any new one, or the server would read the
    // bytes of two frames mixed. It is not counted again, as its frame was counted at the first
    // attempt.
    if (!unsent_.empty() && !WriteMessage(std::exchange(unsent_, {}))) return;
    while (state() == netState::Connected) {
        std::optional<std::string> frame = toSendBuffers.take();
        if (!frame) return;
        const bool written = WriteMessage(*std::move(frame));
        if (!limiter.countFrame() || !written) return;
    }
}

// A server that stops reading until its replies are read must not find this thread waiting for it in turn.
bool SocketClient::WriteMessage(std::string message) {
    try {
        const std::size_t sent = client->send(message, kNetworkPass);
        if (sent > 0) noteTraffic();
        // If 40 of 100 bytes were taken, the last 60 stay here for the next pass and the result is
        // false.
        unsent_ = std::move(message.erase(0, sent));
        return unsent_.empty();
    } catch (const Error& error) {
        OnDisconnected(DisType::Exception_Write, error.what());
        return false;
    }
}

void SocketClient::receiveArrived() {
    try {
        if (state() == netState::Connected) OnReceive(client->receive(byteBuffer));
    } catch (const Error& error) {
        OnDisconnected(DisType::Exception_Recv, error.what());
    }
}

void SocketClient::OnReceive(std::string_view bytes) {
    if (bytes.empty()) return;
    noteTraffic();
    memStream.append(bytes);
    // A frame is begun only with a byte behind its length, so an empty one waits for whatever comes next.
    while (memStream.RemainingBytes() > sizeof(std::uint16_t)) {
        const std::optional<std::string_view> payload = memStream.next();
        // An incomplete frame stays in `memStream` until later bytes complete it.
        if (!payload) return;
        OnReceivedProtobuffMessage(*payload);
    }
}

void SocketClient::OnReceivedProtobuffMessage(std::string_view bytes) const {
    addEvent_(Protocal::ProtobuffMessage, bytes);
}

void SocketClient::OnDisconnected(DisType dis, std::string_view msg) {
    if (!changeState(netState::Connected, netState::DisConnecting)) return;
    Util::Log(
        fmt::format("the connection to the game server {}: {}", dis == DisType::Disconnect ? "ended" : "broke", msg));
    addEvent_(Protocal::Disconnect, {});
}

}  // namespace Tarvik
