/*
 * Turns a script's request into a frame for the network thread, and a received frame into a script
 * call. On the way out a request gets an id, under which its callback is registered, and is then
 * announced, framed, cached if wanted, and queued. On the way in the socket's thread fills
 * `events_`, and `OnFrame` empties it on the main thread, where a message goes to its request's
 * callback or else to the function that its header names. The maps, the cache and the unanswered
 * ids have no lock, so they must stay with the main thread.
 */
#include "services/network/network_manager.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "framework/config/app_const.h"
#include "framework/util/log.h"
#include "services/network/protocal.h"

namespace Tarvik {
namespace {

// Passing this only logs an error; no cached request is dropped.
constexpr std::size_t kAlarmingCacheSize = 20;
constexpr std::string_view kHeartbeatReply = "GlobalPart.OnResServerTime";  // too frequent to log

/// A fast run stays on the wall clock for this long after the last traffic, for what the server sends unasked.
constexpr std::chrono::seconds kPatienceForPushes(2);

/// The queue of `Instance`, for other threads, which cannot follow a `Ref`.
constinit struct {
    // `AddEvent` holds it for the whole add, so the queue cannot be withdrawn and destroyed while
    // another thread is still writing to it.
    std::mutex lock;
    EventQueue* events = nullptr;
} inService;

}  // namespace

void NetworkManager::LaunchInitialize() {
    Instance = this;
    m_FuncDict.reserve(NETWORK_RESERVED_SIZE);
    m_LuaFuncDict.reserve(NETWORK_RESERVED_SIZE);
    // Opened before it is published below, as an event added to a closed queue would be lost.
    events_.open();
    const std::scoped_lock lock(inService.lock);
    inService.events = &events_;
}

void NetworkManager::OnDestroy() {
    CloseConnect();
    readerMessageBuffer->Close();
    writerMessageBuffer.Close();
    wallClock_.reset();
    // When another manager has taken over as `Instance`, its queue is the registered one and must
    // stay so.
    if (Instance != this) return;

    Instance = nullptr;
    const std::scoped_lock lock(inService.lock);
    inService.events = nullptr;
}

void NetworkManager::SendConnect() {
    toSendBuffers.clear();
    unanswered_.clear();
    // The new connection's limiter takes its drain rates from these values when its thread begins
    // to send, so they must be in place before the connect.
    publishLimits();
    socket.ConnectServer();
}

void NetworkManager::CloseConnect() {
    // Closing joins the network thread, so none of its events can slip in after the clear.
    socket.Close();
    events_.clear();
}

void NetworkManager::SendMessageData(const std::string& funcName, std::string_view data, const LuaFunction& luaFunc) {
    sendRequest(funcName, data, luaFunc, LockType::Plain);
}

void NetworkManager::SendMessageDataLock(const std::string& funcName, std::string_view data,
                                         const LuaFunction& luaFunc) {
    sendRequest(funcName, data, luaFunc, LockType::Locking);
}

void NetworkManager::SendMessageData_NoID(const std::string& funcName, std::string_view data) {
    SendData(funcName, data, 0, LockType::None);
}

void NetworkManager::sendRequest(const std::string& funcName, std::string_view data, const LuaFunction& luaFunc,
                                 LockType lockType) {
    requireFitsFrame(funcName, data);
    const std::uint16_t msgId = DeltWithLuaFunc(funcName, luaFunc);
    announce(funcName, msgId, lockType);
    SendData(funcName, data, msgId, lockType);
}

std::uint16_t NetworkManager::DeltWithLuaFunc(const std::string& funcName, const LuaFunction& luaFunc) {
    // Ids run from 1 to 65535 and begin again at 1, because 0 means "no id": after 65535 the
    // counter is set to 0 and the increment makes it 1.
    if (eMsgId == std::numeric_limits<std::uint16_t>::max()) eMsgId = 0;
    ++eMsgId;
    // A request without a callback also drops the one that its id had 65,535 requests ago, which would otherwise take
    // this request's answer for its own.
    if (luaFunc)
        m_LuaFuncDict[eMsgId] = luaFunc;
    else
        m_LuaFuncDict.erase(eMsgId);
    m_FuncDict[eMsgId] = funcName;
    return eMsgId;
}

void NetworkManager::announce(const std::string& funcName, std::uint16_t msgId, LockType lockType) const {
    CallMethod(lockType == LockType::Locking ? "SendMsgLock" : "SendMsg", funcName, msgId);
}

// A `msgId` of 0 leaves no trace: such a frame is neither logged, cached nor counted as
// unanswered.
void NetworkManager::SendData(const std::string& funcName, std::string_view data, std::uint16_t msgId,
                              LockType lockType) {
    if (msgId != 0 && AppConst::LogNetMessage) Util::Log(fmt::format("ClientMsg:({}){}", msgId, funcName));
    std::string frame = clientFrame(writerMessageBuffer, funcName, msgId, data);
    // The cache must copy the frame here, since the next line moves it away.
    if (msgId != 0 && bCacheSendBuffer) cacheSendBuffers.push_back({msgId, funcName, lockType, frame});
    enqueue(msgId, std::move(frame));
}

void NetworkManager::enqueue(std::uint16_t msgId, std::string frame) {
    if (msgId != 0) unanswered_.insert(msgId);
    publishLimits();
    toSendBuffers.push(std::move(frame));
}

void NetworkManager::publishLimits() {
    limits_.perSecond = AppConst::SendNumLimit_Sec;
    limits_.perMinute = AppConst::SendNumLimit_Min;
}

void NetworkManager::OpenCacheSendBuffer(bool bCache) {
    Util::Log(bCache ? "开启缓存发包" : "关闭缓存发包");
    bCacheSendBuffer = bCache;
}

void NetworkManager::SendCacheBuffer(std::uint16_t lastMsgID) {
    auto& cache = cacheSendBuffers;
    Util::Log(fmt::format("发送缓存包，缓存数:{}", cache.size()));
    if (cache.empty()) return;

    // Everything up to and including the acknowledged request is dropped: with 5, 6 and 7 cached,
    // 6 leaves only 7 to send. An id that is not in the cache drops nothing, and all are sent
    // again.
    if (const auto last = std::ranges::find(cache, lastMsgID, &SendBuffer::msgId); last != cache.end())
        cache.erase(cache.begin(), std::next(last));
    if (cache.size() > kAlarmingCacheSize) Util::LogError(fmt::format("缓存包达到{}个", cache.size()));
    Util::Log(fmt::format("发送未发送成功的包，个数:{}", cache.size()));

    // A copy, since the scripts may send or remove a request when they are told of one.
    for (SendBuffer& entry : std::deque(cache)) {
        if (AppConst::LogNetMessage)
            Util::Log(fmt::format("缓存发送:ClientMsg:({}){}", entry.msgId, funcNameOf(entry.msgId)));
        announce(entry.funcName, entry.msgId, entry.lockType);
        // Only the copy gives up its frame; the cache keeps its own for a further resend.
        enqueue(entry.msgId, std::move(entry.dataBuffer));
    }
}

void NetworkManager::RemoveCacheSendBuffer(std::uint16_t msgId) {
    if (!cacheSendBuffers.empty() && cacheSendBuffers.front().msgId == msgId) cacheSendBuffers.pop_front();
}

void NetworkManager::AddEvent(std::int32_t eventId, std::optional<std::string_view> data, std::int32_t length) {
    // A length of 3 with 5 bytes queues the first 3, while -1 or 6 throws. Without data the length
    // is not looked at.
    if (data && (length < 0 || std::cmp_greater(length, data->size())))
        throw Error("an event's length is {}, but it has {} bytes", length, data->size());
    const std::scoped_lock lock(inService.lock);
    if (inService.events) inService.events->add(eventId, data ? data->substr(0, static_cast<std::size_t>(length)) : "");
}

void NetworkManager::OnFrame() {
    // The pause is tested before each event, so a handler that pauses stops the loop at once and
    // the rest stays queued.
    while (!bPauseEvent) {
        // The messages share one buffer, which the next one refills, so a handler must read what
        // it needs before then.
        const std::optional<std::int32_t> eventId = events_.take(*readerMessageBuffer);
        if (!eventId) return;
        if (*eventId != 0) OnReceiveServerMsg(*eventId, readerMessageBuffer);
    }
}

void NetworkManager::OnReceiveServerMsg(std::int32_t eventId, const std::shared_ptr<ByteBuffer>& buffer) {
    switch (eventId) {
        case Protocal::Connect: CallMethod("OnConnect"); break;
        case Protocal::ConnectFail: CallMethod("OnConnectFail"); break;
        case Protocal::Disconnect:
            // Closing first joins the ended thread and sets the state to `None`, so the scripts
            // may connect again from within `OnDisconnect`.
            CloseConnect();
            CallMethod("OnDisconnect");
            break;
        case Protocal::ProtobuffMessage: receiveMessage(buffer); break;
        default: Util::LogError("错误事件");
    }
}

void NetworkManager::receiveMessage(const std::shared_ptr<ByteBuffer>& buffer) {
    if (!buffer) throw Error("a message event needs a buffer");
    ServerHeader header;
    try {
        header = ServerHeader::read(*buffer);
    } catch (const Error& error) {
        Util::LogError(
            fmt::format("dropped a malformed server message of {} bytes: {}", buffer->Length(), error.what()));
        return;
    }

    unanswered_.erase(header.msgId);
    // The callback comes first and the target is the fallback. Id 0 is never registered, so a
    // message that answers no request goes straight to its target. If neither takes the message,
    // the scripts get no unlock and no server id.
    if (!msgCallBack(header.msgId, buffer) && !callTarget(header, buffer)) return;
    if (header.msgId != 0) CallMethod("SendMsgUnLock", header.msgId);
    if (header.serverId != 0) CallMethod("RecvServerMsgID", header.serverId);
}

bool NetworkManager::msgCallBack(std::uint16_t msgId, const std::shared_ptr<ByteBuffer>& buffer) {
    const auto registered = m_LuaFuncDict.find(msgId);
    if (registered == m_LuaFuncDict.end()) return false;

    if (AppConst::LogNetMessage) Util::Log(fmt::format("ServerMsg:({})", msgId));
    const LuaFunction callback = registered->second;  // a copy, since the call may send further requests
    callback.call(buffer);
    // The callback itself stays registered, so a second message with this id reaches it again.
    m_FuncDict.erase(msgId);
    return true;
}

bool NetworkManager::callTarget(const ServerHeader& header, const std::shared_ptr<ByteBuffer>& buffer) const {
    if (AppConst::LogNetMessage && header.target != kHeartbeatReply)
        Util::Log(fmt::format("ServerMsg:{}, Length = {}", header.target, buffer->Length()));

    const auto names = split(header.target, '.');
    // "Bag.Refresh" names module and function; "Refresh" or "A.B.C" is logged and refused.
    if (names.size() != 2) {
        Util::LogError(fmt::format("网络消息函数参数不等于2 msg = {}msgId:{} callFuncName: {}", header.target,
                                   header.msgId, funcNameOf(header.msgId)));
        return false;
    }
    Util::CallMethod(names[0], names[1], buffer);
    return true;
}

void NetworkManager::MsgCallBack(std::uint16_t msgId, std::string_view data) {
    ByteBuffer body;
    body.WriteClientBytes(data);
    // The answer gets a buffer of its own, which leaves `readerMessageBuffer` untouched when this
    // is called from within a message's handler.
    if (msgCallBack(msgId, std::make_shared<ByteBuffer>(body.ToBytes()))) unanswered_.erase(msgId);
}

// The view points into `m_FuncDict`, so it must not be kept past a change of that entry. An
// unknown id gives an empty view.
std::string_view NetworkManager::funcNameOf(std::uint16_t msgId) const {
    const auto found = m_FuncDict.find(msgId);
    return found != m_FuncDict.end() ? found->second : std::string_view();
}

void NetworkManager::OnLateFrame() {
    publishLimits();
    if (!awaitsServer())
        wallClock_.reset();
    else if (!wallClock_)
        wallClock_.emplace();
}

// A connect under way counts as waiting, as does a connection with an unanswered request, a queued
// frame or recent traffic. With nothing pending, a last byte 1.5 seconds ago still counts and one
// 2.5 seconds ago does not.
bool NetworkManager::awaitsServer() const {
    if (socket.state() == SocketClient::netState::ToConnect) return true;
    return socket.state() == SocketClient::netState::Connected &&
           (!unanswered_.empty() || !toSendBuffers.empty() || socket.silence() < kPatienceForPushes);
}

}  // namespace Tarvik
