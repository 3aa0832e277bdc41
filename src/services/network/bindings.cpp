/*
 * Gives the Lua scripts the message buffer and the network manager. bindNetwork registers both
 * classes; scripts build buffers through makeBuffer, fill or read them, and reach the manager
 * through its `Instance`. The names in quotes are what scripts call, so changing one breaks the
 * scripts even though the C++ still compiles.
 */
#include "services/network/bindings.h"

#include "engine/lua/binder.h"
#include "services/network/byte_buffer.h"
#include "services/network/network_manager.h"

namespace Tarvik {
namespace {

// Not two constructors, because a number would pass for a string.
std::shared_ptr<ByteBuffer> makeBuffer(const LuaVarargs& arguments) {
    // Without arguments the buffer is empty and for writing only, the same as for `false`.
    if (arguments.empty()) return std::make_shared<ByteBuffer>();
    if (arguments.size() == 1) {
        const LuaVariant& only = arguments.front();
        // The boolean is the constructor's `full`: `true` gives an empty buffer that can be both
        // written and read.
        if (only.type() == LuaType::Boolean) return std::make_shared<ByteBuffer>(only.boolean());
        // The string becomes the content of a buffer that can only be read, so its write methods
        // throw.
        if (only.type() == LuaType::String) return std::make_shared<ByteBuffer>(only.string());
    }
    // A lone number ends here, as do two or more arguments, even if the first is a string.
    throw Error("a buffer is made from nothing, one boolean or one string");
}

// WriteString, WriteBytes and WriteBuffer produce the same bytes, a 16-bit length and the data.
// ReadString, ReadBytes and ReadBuffer expect a 32-bit length, so in a full buffer they do not
// read back what those three wrote; WriteClientBytes is their counterpart. `refill` is not bound,
// so a script cannot reopen a buffer after Close.
void bindByteBuffer(LuaState& lua) {
    lua.bindClass<ByteBuffer>("Tarvik.ByteBuffer")
        .factory(&makeBuffer)
        .method("WriteByte", &ByteBuffer::WriteByte)
        .method("WriteShort", &ByteBuffer::WriteShort)
        .method("WriteInt", &ByteBuffer::WriteInt)
        .method("WriteLong", &ByteBuffer::WriteLong)
        .method("WriteFloat", &ByteBuffer::WriteFloat)
        .method("WriteDouble", &ByteBuffer::WriteDouble)
        .method("WriteString", &ByteBuffer::WriteString)
        .method("WriteBytes", &ByteBuffer::WriteBytes)
        .method("WriteBuffer", &ByteBuffer::WriteBuffer)
        .method("WriteClientBytes", &ByteBuffer::WriteClientBytes)
        .method("Write", &ByteBuffer::Write)
        .method("WriteByteBuffer", &ByteBuffer::WriteByteBuffer)
        .method("ReadByte", &ByteBuffer::ReadByte)
        .method("ReadShort", &ByteBuffer::ReadShort)
        .method("ReadInt", &ByteBuffer::ReadInt)
        .method("ReadLong", &ByteBuffer::ReadLong)
        .method("ReadFloat", &ByteBuffer::ReadFloat)
        .method("ReadDouble", &ByteBuffer::ReadDouble)
        .method("ReadString", &ByteBuffer::ReadString)
        .method("ReadBytes", &ByteBuffer::ReadBytes)
        .method("ReadBuffer", &ByteBuffer::ReadBuffer)
        .method("ConvertString", &ByteBuffer::ConvertString)
        .method("ToBytes", &ByteBuffer::ToBytes)
        .method("Flush", &ByteBuffer::Flush)
        .method("Rewind", &ByteBuffer::Rewind)
        .method("RewindRead", &ByteBuffer::RewindRead)
        .method("RewindWrite", &ByteBuffer::RewindWrite)
        .method("Close", &ByteBuffer::Close)
        .property("Length", &ByteBuffer::Length);
}

// `Instance` goes through a lambda, so each read yields the manager of that moment and not the one
// present at binding. CallMethod is a template and has to be instantiated for LuaVarargs before
// its address can be taken. `bLimitSendNum` has a setter as well, so scripts can change it.
void bindNetworkManager(LuaState& lua) {
    lua.bindClass<NetworkManager, Manager>("Tarvik.NetworkManager")
        .staticProperty("Instance", [] { return NetworkManager::Instance; })
        .function("AddEvent", &NetworkManager::AddEvent)
        .property("bLimitSendNum", &NetworkManager::bLimitSendNum, &NetworkManager::setLimitSendNum)
        .method("CallMethod", &NetworkManager::CallMethod<LuaVarargs>)
        .method("SendConnect", &NetworkManager::SendConnect)
        .method("CloseConnect", &NetworkManager::CloseConnect)
        .method("IsNoConnect", &NetworkManager::IsNoConnect)
        .method("SendMessageData", &NetworkManager::SendMessageData)
        .method("SendMessageDataLock", &NetworkManager::SendMessageDataLock)
        .method("SendMessageData_NoID", &NetworkManager::SendMessageData_NoID)
        .method("MsgCallBack", &NetworkManager::MsgCallBack)
        .method("OpenCacheSendBuffer", &NetworkManager::OpenCacheSendBuffer)
        .method("SendCacheBuffer", &NetworkManager::SendCacheBuffer)
        .method("RemoveCacheSendBuffer", &NetworkManager::RemoveCacheSendBuffer)
        .method("PauseEvent", &NetworkManager::PauseEvent)
        .method("OnReceiveServerMsg", &NetworkManager::OnReceiveServerMsg)
        .method("Unload", &NetworkManager::Unload);
}

}  // namespace

void bindNetwork(LuaState& lua) {
    bindByteBuffer(lua);
    bindNetworkManager(lua);
}

}  // namespace Tarvik
