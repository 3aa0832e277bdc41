#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/lua/handles.h"
#include "engine/scene/application.h"
#include "framework/scripting/lua_calls.h"
#include "framework/util/manager.h"
#include "services/network/byte_buffer.h"
#include "services/network/event_queue.h"
#include "services/network/send_queue.h"
#include "services/network/socket_client.h"

namespace Tarvik {

/// The main thread's side of the connection to the game server: it numbers the scripts' requests, keeps them for a
/// resend, and once a frame hands what has arrived to the scripts.
class NetworkManager final : public Manager {
public:
    static constexpr std::size_t NETWORK_RESERVED_SIZE = 32;  // requests that there is room for from the start

    static inline Ref<NetworkManager> Instance;

    /// Queues an event, with the first `length` bytes of `data` when it is a message. Any thread may call it; without
    /// an `Instance` the event is dropped.
    static void AddEvent(std::int32_t eventId, std::optional<std::string_view> data, std::int32_t length);

    /// Calls `Network.func` of the scripts.
    template <class... Arguments>
    LuaResults CallMethod(std::string_view func, const Arguments&... args) const {
        return Util::CallMethod("Network", func, args...);
    }

    bool bLimitSendNum() const { return limits_.enabled; }
    void setLimitSendNum(bool limit) { limits_.enabled = limit; }

    /// Drops the frames that are still queued and connects anew.
    void SendConnect();
    /// Drops the events that are still queued, too.
    void CloseConnect();
    bool IsNoConnect() const { return socket.state() == SocketClient::netState::None; }

    // The reply goes to `luaFunc` or, without one, to the function that it names. A message too long for a frame is
    // refused before anything else happens.
    void SendMessageData(const std::string& funcName, std::string_view data, const LuaFunction& luaFunc);
    void SendMessageDataLock(const std::string& funcName, std::string_view data, const LuaFunction& luaFunc);
    void SendMessageData_NoID(const std::string& funcName, std::string_view data);

    /// Answers a request in the server's place: its callback reads `data` with `ReadBytes`.
    void MsgCallBack(std::uint16_t msgId, std::string_view data);

    void OpenCacheSendBuffer(bool bCache);
    /// Sends again what was cached after the request that the server has last acknowledged.
    void SendCacheBuffer(std::uint16_t lastMsgID);
    /// Only the oldest cached request can be removed.
    void RemoveCacheSendBuffer(std::uint16_t msgId);

    void PauseEvent(bool bPause) { bPauseEvent = bPause; }
    void OnReceiveServerMsg(std::int32_t eventId, const std::shared_ptr<ByteBuffer>& buffer);
    void Unload() {}

    void LaunchInitialize() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    enum class LockType : std::uint16_t { None, Locking, Plain };

    struct SendBuffer {
        std::uint16_t msgId;
        std::string funcName;
        LockType lockType;
        std::string dataBuffer;  // the whole frame
    };

    void sendRequest(const std::string& funcName, std::string_view data, const LuaFunction& luaFunc, LockType lockType);
    std::uint16_t DeltWithLuaFunc(const std::string& funcName, const LuaFunction& luaFunc);
    void announce(const std::string& funcName, std::uint16_t msgId, LockType lockType) const;
    void SendData(const std::string& funcName, std::string_view data, std::uint16_t msgId, LockType lockType);
    void enqueue(std::uint16_t msgId, std::string frame);
    void publishLimits();

    void receiveMessage(const std::shared_ptr<ByteBuffer>& buffer);
    /// False when the request has no callback.
    bool msgCallBack(std::uint16_t msgId, const std::shared_ptr<ByteBuffer>& buffer);
    /// False when the target is no "Module.Function".
    bool callTarget(const ServerHeader& header, const std::shared_ptr<ByteBuffer>& buffer) const;
    std::string_view funcNameOf(std::uint16_t msgId) const;
    bool awaitsServer() const;

    std::shared_ptr<ByteBuffer> readerMessageBuffer = std::make_shared<ByteBuffer>(true);
    ByteBuffer writerMessageBuffer{true};
    SendQueue toSendBuffers;
    SendLimits limits_;
    EventQueue events_;
    SocketClient socket{toSendBuffers, limits_,
                        [this](std::int32_t eventId, std::string_view payload) { events_.add(eventId, payload); }};

    std::unordered_map<std::uint16_t, std::string> m_FuncDict;     // until the request's callback has run
    std::unordered_map<std::uint16_t, LuaFunction> m_LuaFuncDict;  // until the id comes round again
    std::deque<SendBuffer> cacheSendBuffers;
    std::uint16_t eMsgId = 0;
    bool bPauseEvent = false;
    bool bCacheSendBuffer = false;

    std::unordered_set<std::uint16_t> unanswered_;  // on this connection
    std::optional<WallClockHold> wallClock_;
};

}  // namespace Tarvik
