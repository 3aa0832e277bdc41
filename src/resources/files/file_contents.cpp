/*
 * Reads and writes files as bytes or text and converts between UTF-8, UTF-16 and UTF-32. Reading
 * passes through read, which answers a missing file with nothing; text then goes to decodeText,
 * which picks a format by the byte-order mark or the caller's encoding and returns valid UTF-8.
 * Malformed input becomes U+FFFD along the way. Writing creates the parent folder first. The text
 * scramble works on UTF-16 units and uses the same converters.
 */
#include <utf8.h>

#include <iterator>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/prelude.h"
#include "resources/files/file_tool.h"
#include "resources/files/guarded.h"

namespace Tarvik::FileTool {
namespace {

using namespace std::string_view_literals;
using namespace Detail;

constexpr char32_t kReplacement = 0xFFFD;

// One encoding: its byte-order mark, the bytes in a code unit and their order. The byte order has
// no meaning when unitBytes is 1.
struct TextFormat {
    Encoding encoding;
    std::string_view mark;
    std::size_t unitBytes;
    bool bigEndian;
};

// The UTF-32 mark begins with the UTF-16 one, so it is tried first.
constexpr TextFormat kTextFormats[] = {
    {Encoding::Utf8, bomBuffer, 1, false},
    {Encoding::Utf32LittleEndian, "\xFF\xFE\0\0"sv, 4, false},
    {Encoding::Utf32BigEndian, "\0\0\xFE\xFF"sv, 4, true},
    {Encoding::Utf16LittleEndian, "\xFF\xFE", 2, false},
    {Encoding::Utf16BigEndian, "\xFE\xFF", 2, true},
};

std::string validUtf8(std::string_view bytes) {
    // The padding lets a sequence that is cut short by the end be replaced like any other malformed one.
    const std::string padded = std::string(bytes) + ' ';
    std::string text;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(text));
    // The space cannot be part of a multi-byte sequence, so it is still the last character and
    // exactly it is removed.
    text.pop_back();
    return text;
}

bool isLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool isTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

/// UTF-16 or UTF-32 code units as UTF-8.
template <class Units>
std::string toUtf8(const Units& units) {
    std::string text;
    // A lead and a trail surrogate form one point: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600, and the extra increment skips the trail. A surrogate without its partner,
    // or a value above 0x10FFFF, is replaced, because utf8::append throws for such points.
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        if (isLeadSurrogate(point) && i + 1 < units.size() && isTrailSurrogate(units[i + 1]))
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00u);
        else if (isLeadSurrogate(point) || isTrailSurrogate(point) || point > 0x10FFFF)
            point = kReplacement;
        utf8::append(point, std::back_inserter(text));
    }
    return text;
}

std::vector<std::uint16_t> toUtf16(std::string_view text) {
    // utf8to16 throws for malformed input, so the text is repaired first.
    const std::string valid = validUtf8(text);
    std::vector<std::uint16_t> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string decode(std::string_view bytes, const TextFormat& format) {
    if (format.unitBytes == 1) return validUtf8(bytes);
    std::u32string units;
    for (; bytes.size() >= format.unitBytes; bytes.remove_prefix(format.unitBytes)) {
        char32_t unit = 0;
        // Bytes are joined from the most significant down. For the little-endian pair 41 00, index
        // 1 is read first and then index 0, which gives 0x0041. The cast keeps bytes from 0x80 up
        // from being sign-extended.
        for (std::size_t i = 0; i < format.unitBytes; ++i)
            unit = unit << 8 | static_cast<std::uint8_t>(bytes[format.bigEndian ? i : format.unitBytes - 1 - i]);
        units += unit;
    }
    // One to three bytes that do not fill a unit become a single replacement character.
    if (!bytes.empty()) units += kReplacement;
    return toUtf8(units);
}

std::string decodeText(std::string_view bytes, Encoding unmarked) {
    // A mark wins over the encoding asked for, and it is cut off before decoding so that it does
    // not appear in the text.
    for (const TextFormat& format : kTextFormats)
        if (bytes.starts_with(format.mark)) return decode(bytes.substr(format.mark.size()), format);
    for (const TextFormat& format : kTextFormats)
        if (format.encoding == unmarked) return decode(bytes, format);
    // The table covers each named encoding, so this is reached with a number outside the enum.
    throw Error("{} is not a text encoding", static_cast<int>(unmarked));
}

std::optional<std::string> read(std::string_view operation, const std::string& path, const char* emptyPathMessage) {
    if (path.empty()) Log::error(emptyPathMessage);
    // A missing file gives nothing without touching LastException; a file that exists but cannot
    // be read is recorded by guarded.
    if (!IsFileExists(path)) return std::nullopt;
    return guarded(operation, [&] { return std::optional(Files::read(path)); });
}

// XOR with the repeated key undoes itself, so one function serves both directions. With the key
// "ab", the unit 0x48 becomes 0x48 ^ 0x61 = 0x29, and 0x29 ^ 0x61 is 0x48 again; the third unit
// uses 0x61 once more.
void scramble(std::vector<std::uint16_t>& characters, std::string_view key) {
    const std::vector<std::uint16_t> keyUnits = toUtf16(key);
    if (keyUnits.empty()) throw Error("the key of a text scramble is empty");
    for (std::size_t i = 0; i < characters.size(); ++i) characters[i] ^= keyUnits[i % keyUnits.size()];
}

}  // namespace

std::string GetUTF8String(std::string_view bytes) {
    if (bytes.starts_with(bomBuffer)) bytes.remove_prefix(bomBuffer.size());
    return validUtf8(bytes);
}

std::optional<std::string> ReadBytesFromFile(const std::string& path) {
    return read("ReadBytesFromFile", path, "FileTool.readBytesFromFile(),args Error");
}

std::optional<std::string> RreadAllText(const std::string& path, Encoding encoding) {
    const auto bytes = read("RreadAllText", path, "FileTool.readAllText(),args Error");
    if (!bytes) return std::nullopt;
    // Decoding lies outside the guard, so an unknown encoding throws to the caller.
    return decodeText(*bytes, encoding);
}

std::optional<std::vector<std::string>> ReadAllLines(const std::string& path, Encoding encoding) {
    const auto text = RreadAllText(path, encoding);
    if (!text) return std::nullopt;

    std::vector<std::string> lines;
    // A carriage return, a line feed or the two in that order end one line. "a\r\n\nb" gives "a",
    // an empty line and "b". A line end at the very end adds no empty line, and an empty text
    // gives no lines.
    for (std::string_view rest = *text; !rest.empty();) {
        rest.remove_prefix(lines.emplace_back(rest.substr(0, rest.find_first_of("\r\n"))).size());
        if (rest.starts_with('\r')) rest.remove_prefix(1);
        if (rest.starts_with('\n')) rest.remove_prefix(1);
    }
    return lines;
}

bool WriteBytesToFile(const std::string& path, std::string_view bytes, bool append) {
    // When the parent folder cannot be created nothing is written, and the recorded failure is the
    // one from creating it.
    return CreateFileDirectory(path) && guarded("WriteBytesToFile", [&] {
               Files::write(path, bytes, append ? Files::WriteMode::Append : Files::WriteMode::Replace);
               if (!append) Files::flushToDisk(path);
               return true;
           });
}

bool WriteTextToFile(const std::string& path, std::string_view text, bool append) {
    return WriteBytesToFile(path, text, append);
}

std::vector<std::uint16_t> TextEncrypt(std::string_view text, std::string_view key) {
    // The result stays a list of numbers, because scrambled units may be surrogates without a
    // partner, which UTF-8 cannot carry.
    std::vector<std::uint16_t> characters = toUtf16(text);
    scramble(characters, key);
    return characters;
}

std::string TextDecrypt(std::vector<std::uint16_t>& characters, std::string_view key) {
    // The caller's vector holds the plain units afterwards, so passing it in a second time would
    // scramble them again.
    scramble(characters, key);
    return toUtf8(characters);
}

}  // namespace Tarvik::FileTool
