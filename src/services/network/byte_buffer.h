#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvik {

/// The bytes of a message, little-endian, with one position for reading and writing. The two directions do not mirror
/// each other: the client's strings carry a 16-bit length and the server's a 32-bit one. Main thread only.
class ByteBuffer {
public:
    /// The most bytes that a 16-bit length can announce.
    static constexpr std::size_t kMaxField = 0xFFFF;

    /// Empty and writable; a `full` one can be read as well.
    explicit ByteBuffer(bool full = false) : readable_(full) {}
    /// For reading only.
    explicit ByteBuffer(std::string_view data) : stream(data), writable_(false), readable_(true) {}
    /// Without data, empty and for writing only.
    explicit ByteBuffer(const char* data) : stream(data ? data : ""), writable_(!data), readable_(data) {}

    void WriteByte(std::uint8_t v);
    void WriteShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    /// Behind a 16-bit length. More than `kMaxField` bytes are refused.
    void WriteBytes(std::string_view v);
    void WriteString(std::string_view v) { WriteBytes(v); }
    void WriteBuffer(std::string_view v) { WriteBytes(v); }
    /// Behind a 32-bit length, as the server writes them.
    void WriteClientBytes(std::string_view v);
    // Without a length.
    void Write(std::string_view buffer, std::int32_t offset, std::int32_t count);
    void WriteByteBuffer(const ByteBuffer& buff) { put(buff.ToBytes()); }

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    /// A 32-bit length, then that many bytes or as many as are left.
    std::string ReadBytes() { return std::string(takeField()); }
    std::string ReadString() { return ReadBytes(); }
    /// The same in an array that all buffers share: good until the next `ReadBuffer`.
    std::string_view ReadBuffer();

    /// Texts are UTF-8 already.
    std::string ConvertString(std::string_view v) const { return std::string(v); }
    /// The whole content, wherever the position is.
    std::string ToBytes() const;
    void Flush() const { requireWriter(); }
    std::int64_t Length() const;

    /// Empties the buffer.
    void Rewind();
    // These keep the content.
    void RewindRead();
    void RewindWrite();
    void Close();

    /// Makes this a full buffer that holds `data` and reads from its start, even if it had been closed.
    void refill(std::string_view data);

private:
    template <class T>
    void putNumber(T value);
    template <class T>
    T takeNumber();
    void put(std::string_view bytes);
    std::string_view takeField();
    void requireOpen() const;
    void requireWriter() const;

    std::string stream;
    std::size_t position_ = 0;
    bool writable_ = true;
    bool readable_ = false;
};

}  // namespace Tarvik
