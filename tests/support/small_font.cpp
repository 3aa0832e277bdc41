/*
 * Builds a TrueType font in memory with three glyphs: an empty one, a square and a curve. Writer
 * appends the fields, outline turns points into a glyph record, and smallFont collects the
 * finished tables in a map by tag. The map's sorted order serves both the directory and the table
 * data behind it, so the offsets computed in the first pass fit what the second one writes.
 */
#include "support/small_font.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <ranges>
#include <utility>
#include <vector>

namespace Testing {
namespace {

constexpr std::uint32_t kVersionOne = 0x00010000;
constexpr std::uint32_t kHeadMagic = 0x5F0F3CF5;
constexpr std::uint8_t kOnCurve = 1;
constexpr int kAscent = 800, kDescent = -200;
constexpr int kLeftBearing = 100;  // where every outline begins

/// Big-endian fields, one after another.
class Writer {
public:
    // Negative values come out as two's complement: -200 is written as FF 38.
    Writer& u16(int value) {
        bytes_ += static_cast<char>((value >> 8) & 0xFF);
        bytes_ += static_cast<char>(value & 0xFF);
        return *this;
    }
    // The high half goes first; u16 masks off whatever lies above the low half.
    Writer& u32(std::uint32_t value) { return u16(static_cast<int>(value >> 16)).u16(static_cast<int>(value)); }
    Writer& u8(std::uint8_t value) {
        bytes_ += static_cast<char>(value);
        return *this;
    }
    Writer& raw(const std::string& bytes) {
        bytes_ += bytes;
        return *this;
    }
    Writer& padTo(std::size_t multiple) {
        while (bytes_.size() % multiple != 0) bytes_ += '\0';
        return *this;
    }
    std::string bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

struct Point {
    int x, y;
    bool onCurve = true;
};

// Needs at least one point, since minmax has no result for an empty range.
std::string outline(const std::vector<Point>& points) {
    const auto [left, right] = std::ranges::minmax(points | std::views::transform(&Point::x));
    const auto [bottom, top] = std::ranges::minmax(points | std::views::transform(&Point::y));
    Writer glyph;
    glyph.u16(1).u16(left).u16(bottom).u16(right).u16(top);  // one contour, and its bounds
    glyph.u16(static_cast<int>(points.size()) - 1).u16(0);   // its last point; no instructions
    for (const Point& point : points) glyph.u8(point.onCurve ? kOnCurve : 0);
    // Coordinates are stored as steps from the previous point, starting from 0. The square's x
    // values 100, 100, 600, 600 become 100, 0, 500, 0. Each step takes two bytes, because no flag
    // announces a shorter form.
    for (int previous = 0; const Point& point : points) glyph.u16(point.x - std::exchange(previous, point.x));
    for (int previous = 0; const Point& point : points) glyph.u16(point.y - std::exchange(previous, point.y));
    // An even length is needed because loca counts in units of two bytes.
    return glyph.padTo(2).bytes();
}

}  // namespace

std::string smallFont() {
    const std::vector<std::string> glyphs = {
        "",
        outline({{kLeftBearing, 0}, {kLeftBearing, 700}, {600, 700}, {600, 0}}),
        outline({{kLeftBearing, 0}, {350, 900, false}, {600, 0}}),
    };
    const auto glyphCount = static_cast<int>(glyphs.size());

    std::map<std::string, std::string> tables;
    Writer glyf, loca;
    for (const std::string& glyph : glyphs) {
        // The glyphs take 0, 34 and 30 bytes, so the entries are 0, 0, 17 and, from the line after
        // the loop, 32. Two equal neighbours mark an empty glyph, and the extra entry ends the
        // last one.
        loca.u16(static_cast<int>(glyf.size() / 2));
        glyf.raw(glyph);
    }
    loca.u16(static_cast<int>(glyf.size() / 2));
    tables["glyf"] = glyf.bytes();
    tables["loca"] = loca.bytes();

    Writer head;
    head.u32(kVersionOne).u32(kVersionOne).u32(0).u32(kHeadMagic).u16(0x000B).u16(kSmallFontUnits);
    head.u32(0).u32(0).u32(0).u32(0);  // created and modified
    head.u16(0).u16(kDescent).u16(kSmallFontUnits).u16(kAscent);
    head.u16(0).u16(8).u16(2).u16(0).u16(0);  // style, smallest size, direction, short offsets, glyph format
    tables["head"] = head.bytes();

    Writer hhea;
    hhea.u32(kVersionOne).u16(kAscent).u16(kDescent).u16(0).u16(kSmallFontUnits).u16(0).u16(0).u16(kSmallFontUnits);
    hhea.u16(1).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(glyphCount);
    tables["hhea"] = hhea.bytes();

    Writer hmtx;
    // hhea ends with the number of these pairs, so both must follow glyphCount.
    for (int glyph = 0; glyph < glyphCount; ++glyph) hmtx.u16(kSmallFontUnits).u16(kLeftBearing);
    tables["hmtx"] = hmtx.bytes();

    Writer maxp;
    // The 4 and the 1 are the most points and contours in one glyph; a larger outline needs larger
    // values here.
    maxp.u32(kVersionOne).u16(glyphCount).u16(4).u16(1).u16(0).u16(0).u16(2);
    for (int unused = 0; unused < 8; ++unused) maxp.u16(0);
    tables["maxp"] = maxp.bytes();

    // One table of segments: A and B, then 球, then the end that every such table has.
    const std::vector<std::pair<int, int>> segments = {{'A', 'B'}, {0x7403, 0x7403}, {0xFFFF, 0xFFFF}};
    const std::vector<int> firstGlyphs = {1, 1, 0};
    const auto segmentCount = static_cast<int>(segments.size());
    Writer cmap;
    cmap.u16(0).u16(1).u16(3).u16(1).u32(12);  // one encoding, of Windows and Unicode, right after this
    // For three segments the length is 40 and the search fields are 4, 1 and 6 - 4 = 2. The fixed
    // 4 and 1 fit two or three segments only.
    cmap.u16(4).u16(16 + 8 * segmentCount).u16(0).u16(2 * segmentCount).u16(4).u16(1).u16(2 * segmentCount - 4);
    for (const auto& [first, last] : segments) cmap.u16(last);
    cmap.u16(0);
    for (const auto& [first, last] : segments) cmap.u16(first);
    // The delta is added to the character modulo 65536: 'A' is 65, so its delta is 1 - 65 = -64,
    // and 'B' gets 66 - 64 = 2. For the end segment, 0xFFFF + 1 wraps to glyph 0.
    for (int i = 0; i < segmentCount; ++i)
        cmap.u16(segments[i].second == 0xFFFF ? 1 : firstGlyphs[i] - segments[i].first);
    // A zero range offset means that the delta alone gives the glyph.
    for (int i = 0; i < segmentCount; ++i) cmap.u16(0);
    tables["cmap"] = cmap.bytes();

    const auto tableCount = static_cast<int>(tables.size());
    Writer font;
    // With seven tables the search fields are 64, 2 and 112 - 64 = 48. The fixed values hold for
    // four to seven tables.
    font.u32(kVersionOne).u16(tableCount).u16(64).u16(2).u16(tableCount * 16 - 64);
    std::size_t offset = 12 + 16 * tables.size();
    for (const auto& [tag, bytes] : tables) {  // their checksums are left at 0, which no reader checks
        font.raw(tag).u32(0).u32(static_cast<std::uint32_t>(offset)).u32(static_cast<std::uint32_t>(bytes.size()));
        // Rounds up as padTo does below: 30 bytes take 32. The first offset, 12 + 16 * 7 = 124, is
        // itself a multiple of 4, so both stay in step.
        offset += (bytes.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, bytes] : tables) font.raw(bytes).padTo(4);
    return font.bytes();
}

}  // namespace Testing
