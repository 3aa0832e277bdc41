/*
 * Checks the byte buffer that Lua scripts use for network data, by running snippets and comparing
 * the resulting text. Bytes are given and shown as hex digits. The two directions differ:
 * WriteString puts a two-byte length in front, while ReadString expects four bytes, so one does
 * not undo the other. The constructor argument sets the mode: none for writing, a string for
 * reading, true for both.
 */
#include <gmock/gmock.h>

#include "services/network/bindings.h"
#include "services/network/converter.h"
#include "support/lua_fixture.h"

namespace {

using namespace Tarvik;
using testing::HasSubstr;

static_assert(Converter::swapByteOrder<std::uint32_t>(0x01020304) == 0x04030201);
static_assert(Converter::GetBigEndian(1.5) == Converter::swapByteOrder(Converter::GetLittleEndian(1.5)));

struct ByteBuffers : testing::Test {
    ByteBuffers() {
        bindNetwork(lua);
        // gsub returns the text and a count. The extra parentheses keep only the text; otherwise
        // the count would reach Buffer as a second argument, which it refuses.
        lua.doString(R"(
            Buffer = Tarvik.ByteBuffer
            function hex(b) return (b:ToBytes():gsub(".", function(c) return ("%02X"):format(c:byte()) end)) end
            function from(digits) return Buffer((digits:gsub("..", function(d) return string.char(tonumber(d, 16)) end))) end)");
    }
    Testing::Script lua;
};

TEST_F(ByteBuffers, WriteLittleEndianWithShortLengths) {
    // Lengths count bytes, so é gives 2. The long is passed as text because a double cannot hold
    // 2^53 + 1. RewindWrite keeps the bytes that are not overwritten, while Rewind drops them. A
    // string that is too long leaves nothing behind, not even its length.
    const std::pair<std::string, std::string> cases[] = {
        {"b:WriteByte(255) b:WriteShort(0x1234) b:WriteInt(-2)", "FF3412FEFFFFFF"},
        {"b:WriteLong('9007199254740993')", "0100000000002000"},
        {"b:WriteFloat(1.5) b:WriteDouble(-2)", "0000C03F00000000000000C0"},
        {"b:WriteString('') b:WriteString('é')", "00000200C3A9"},
        {R"(b:WriteBytes('\0') b:WriteBuffer('\1'))", "010000010001"},
        {"b:WriteClientBytes('ABC')", "03000000414243"},
        {"b:Write('ABCD', 1, 2) b:WriteByteBuffer(b)", "42434243"},
        {"b:WriteInt(-1) b:RewindWrite() b:WriteByte(0) b:RewindRead()", "00FFFFFF"},
        {"b:WriteByte(1) b:RewindWrite() b:WriteShort(2)", "0200"},
        {"b:WriteInt(-1) b:Rewind() b:WriteByte(7)", "07"},
        {"pcall(b.WriteString, b, ('x'):rep(65536))", ""},
    };
    for (const auto& [writes, bytes] : cases) {
        lua.doString("b = Buffer() " + writes);
        EXPECT_EQ(lua.eval("hex(b)"), bytes) << writes;
    }
}

TEST_F(ByteBuffers, ReadWithLongLengthsAndNeverPastTheEnd) {
    // A length beyond the end yields what is left: 9 with one byte behind it gives A. The escapes
    // \32\78 are the length 32 + 78 * 256 = 20000, so 10000 of the 30000 characters stay unread.
    const std::pair<const char*, const char*> cases[] = {
        {"from('FF'):ReadByte(), from('FFFF'):ReadShort(), from('FEFFFFFF'):ReadInt()", "255, 65535, -2"},
        {"from('0100000000002000'):ReadLong()", "9007199254740993"},
        {"from('0000C03F'):ReadFloat(), from('00000000000000C0'):ReadDouble()", "1.5, -2"},
        {"from('02000000C3A941'):ReadString(), from('0900000041'):ReadBytes()", "é, A"},
        {"from('03000000414243'):ReadBuffer(), from('FFFFFF7F44'):ReadBuffer()", "ABC, D"},
        {R"(Buffer('\32\78\0\0' .. ('x'):rep(30000)):ReadBuffer() == ('x'):rep(20000))", "true"},
        {"Buffer('abc').Length", "3"},
    };
    for (const auto& [reads, values] : cases) EXPECT_EQ(lua.eval(reads), values) << reads;
}

TEST_F(ByteBuffers, RefuseWhatTheyCannotDo) {
    // A Buffer(true) reads on from where it last wrote, so the int just written lies behind it and
    // the read finds the end.
    const std::pair<const char*, const char*> cases[] = {
        {"from('000000'):ReadInt()", "end of stream"},
        {"local b = Buffer(true) b:WriteInt(1) b:ReadInt()", "end of stream"},
        {"from('FFFFFFFF'):ReadBuffer()", "negative length -1"},
        {"Buffer():ReadByte()", "writing only"},
        {"Buffer('x'):WriteByte(1)", "reading only"},
        {"Buffer('x'):ToBytes()", "reading only"},
        {"local b = Buffer(true) b:Close() return b.Length", "closed"},
        {"Buffer():WriteBytes(('x'):rep(65536))", "65536 bytes is too long"},
        {"Buffer():Write('abc', 2, 2)", "no 2 bytes at offset 2"},
        {"Buffer(5)", "one boolean or one string"},
    };
    for (const auto& [script, error] : cases) EXPECT_THAT(lua.errorOf(script), HasSubstr(error)) << script;
}

}  // namespace
