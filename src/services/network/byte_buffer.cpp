/*
 * Builds and reads messages in one string with a single position. Writes pass through `put` and
 * reads through `takeNumber` or `takeField`, which move the position and check whether the buffer
 * is open for that direction. Because the position is shared, a full buffer must be rewound with
 * RewindRead before it can read what it has just written.
 */
#include "services/network/byte_buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "framework/prelude.h"
#include "services/network/converter.h"

namespace Tarvik {
namespace {

constexpr std::size_t kFirstSharedSize = 8192;

/// The shared array, doubled until it holds `inSize` bytes.
std::span<char> DetectMessageBuffer(std::size_t inSize) {
    static std::vector<char> sharedBuffer(kFirstSharedSize);
    // For 9000 bytes the new size is 16384. The old content is not copied, and views from earlier
    // ReadBuffer calls become invalid.
    if (sharedBuffer.size() < inSize) sharedBuffer = std::vector<char>(std::bit_ceil(inSize));
    return sharedBuffer;
}

}  // namespace

template <class T>
void ByteBuffer::putNumber(T value) {
    value = Converter::GetLittleEndian(value);
    put({reinterpret_cast<const char*>(&value), sizeof value});
}

template <class T>
T ByteBuffer::takeNumber() {
    // Checked first, so that a closed buffer is not reported as one for writing only.
    requireOpen();
    if (!readable_) throw Error("the buffer is for writing only");
    // A failed read leaves the position where it was.
    if (const std::size_t left = stream.size() - position_; left < sizeof(T))
        throw Error("end of stream: {} bytes wanted, {} left", sizeof(T), left);

    T value;
    // The position need not be aligned for T, so the bytes are copied and not read through a cast
    // pointer.
    std::memcpy(&value, stream.data() + position_, sizeof value);
    position_ += sizeof value;
    return Converter::GetLittleEndian(value);
}

void ByteBuffer::WriteByte(std::uint8_t v) {
    putNumber(v);
}
void ByteBuffer::WriteShort(std::uint16_t v) {
    putNumber(v);
}
void ByteBuffer::WriteInt(std::int32_t v) {
    putNumber(v);
}
void ByteBuffer::WriteLong(std::int64_t v) {
    putNumber(v);
}
void ByteBuffer::WriteFloat(float v) {
    putNumber(v);
}
void ByteBuffer::WriteDouble(double v) {
    putNumber(v);
}

void ByteBuffer::WriteBytes(std::string_view v) {
    // Tested before the length is written, so a refused field leaves the buffer unchanged.
    if (v.size() > kMaxField) throw Error("a field of {} bytes is too long: the limit is {}", v.size(), kMaxField);
    WriteShort(static_cast<std::uint16_t>(v.size()));
    put(v);
}

void ByteBuffer::WriteClientBytes(std::string_view v) {
    WriteInt(static_cast<std::int32_t>(v.size()));
    put(v);
}

void ByteBuffer::Write(std::string_view buffer, std::int32_t offset, std::int32_t count) {
    // The sum is formed in 64 bits so that it cannot overflow. Of 5 bytes, offset 2 with count 3
    // passes, and offset 3 with count 3 is refused.
    if (offset < 0 || count < 0 || std::cmp_greater(std::int64_t{offset} + count, buffer.size()))
        throw Error("there are no {} bytes at offset {} of {}", count, offset, buffer.size());
    put(buffer.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

std::uint8_t ByteBuffer::ReadByte() {
    return takeNumber<std::uint8_t>();
}
std::uint16_t ByteBuffer::ReadShort() {
    return takeNumber<std::uint16_t>();
}
std::int32_t ByteBuffer::ReadInt() {
    return takeNumber<std::int32_t>();
}
std::int64_t ByteBuffer::ReadLong() {
    return takeNumber<std::int64_t>();
}
float ByteBuffer::ReadFloat() {
    return takeNumber<float>();
}
double ByteBuffer::ReadDouble() {
    return takeNumber<double>();
}

std::string_view ByteBuffer::ReadBuffer() {
    const std::string_view field = takeField();
    const std::span<char> shared = DetectMessageBuffer(field.size());
    std::ranges::copy(field, shared.begin());
    return {shared.data(), field.size()};
}

std::string ByteBuffer::ToBytes() const {
    // Throws unless the buffer is writable, so one made for reading only cannot be copied out this
    // way.
    Flush();
    return stream;
}

std::int64_t ByteBuffer::Length() const {
    requireOpen();
    return static_cast<std::int64_t>(stream.size());
}

void ByteBuffer::Rewind() {
    // Also refuses a closed buffer before anything is cleared.
    RewindRead();
    stream.clear();
}

void ByteBuffer::RewindRead() {
    requireOpen();
    position_ = 0;
}

void ByteBuffer::RewindWrite() {
    requireWriter();
    position_ = 0;
}

void ByteBuffer::Close() {
    // Swapping with a temporary frees the memory, which clear() need not do.
    std::string().swap(stream);
    position_ = 0;
    writable_ = readable_ = false;
}

void ByteBuffer::refill(std::string_view data) {
    stream = data;
    position_ = 0;
    writable_ = readable_ = true;
}

void ByteBuffer::put(std::string_view bytes) {
    requireWriter();
    // Overwrites from the position and grows the string when the bytes reach past its end: 4 bytes
    // written at position 4 of 6 replace 2 and leave 8.
    stream.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
}

std::string_view ByteBuffer::takeField() {
    const std::int32_t count = ReadInt();
    if (count < 0) throw Error("a field has the negative length {}", count);
    // substr shortens the count to what is left, so an announced 10 with 3 bytes remaining yields
    // 3. The view points into `stream` and must be copied before the buffer changes.
    const auto field = std::string_view(stream).substr(position_, static_cast<std::size_t>(count));
    position_ += field.size();
    return field;
}

void ByteBuffer::requireOpen() const {
    if (!writable_ && !readable_) throw Error("the buffer is closed");
}

void ByteBuffer::requireWriter() const {
    requireOpen();
    if (!writable_) throw Error("the buffer is for reading only");
}

}  // namespace Tarvik
