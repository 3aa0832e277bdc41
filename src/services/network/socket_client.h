#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/tcp_connection.h"
#include "framework/prelude.h"
#include "services/network/send_queue.h"
#include "services/network/wire_format.h"

namespace Tarvik {

/// Why a connection ended. The scripts hear the same of each.
enum class DisType : std::uint8_t { Exception_NetStart, Exception_Write, Exception_Recv, Disconnect };

/// The TCP connection to the game server. Each connection has a thread, which completes the connect and then sends and
/// reads in passes. There is no reconnect, heartbeat or time-out: those are the scripts' to decide.
class SocketClient {
public:
    enum class netState : std::uint8_t { None, ToConnect, Connected, DisConnecting };

    /// Takes a `Protocal` id and, for a message, its payload; called on either thread.
    using EventSink = std::function<void(std::int32_t, std::string_view)>;

    /// The most bytes read in one pass.
    static constexpr std::size_t MAX_BUFFER_SIZE = 8192;

    /// The queue and the limits must outlive the client.
    SocketClient(SendQueue& frames, const SendLimits& limits, EventSink addEvent);
    ~SocketClient() { Close(); }

    /// Connects to the server of `AppConst`, unless a connect is under way. Blocks while a name is resolved.
    void ConnectServer();
    /// Raises no event, and returns without waiting for the peer.
    void Close();

    netState state() const { return sockteClientState; }
    /// How long ago the connection was made, or a byte last went either way.
    std::chrono::steady_clock::duration silence() const;

private:
    void StopNetThread();

    // On the connection's thread.
    void OnConnect();
    void NetStart_Thread();
    void sendQueued(SendLimiter& limiter);
    /// False when the peer has not taken it all; the rest then goes first in the next pass.
    bool WriteMessage(std::string message);
    void receiveArrived();
    void OnReceive(std::string_view bytes);
    void OnReceivedProtobuffMessage(std::string_view bytes) const;
    /// Only the first reason of a connection counts.
    void OnDisconnected(DisType dis, std::string_view msg);
    bool changeState(netState from, netState to) { return sockteClientState.compare_exchange_strong(from, to); }
    void noteTraffic() { lastTraffic_ = std::chrono::steady_clock::now(); }

    SendQueue& toSendBuffers;
    const SendLimits& limits_;
    EventSink addEvent_;
    std::atomic<netState> sockteClientState = netState::None;
    std::atomic<std::chrono::steady_clock::time_point> lastTraffic_;
    std::thread netThread;

    // While the thread runs, these are its own.
    std::optional<TcpConnection> client;
    FrameStream memStream;
    std::string unsent_;
    std::array<char, MAX_BUFFER_SIZE> byteBuffer{};
};

}  // namespace Tarvik
