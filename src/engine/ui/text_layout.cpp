/*
 * Turns a string into cells and textured quads, in pixels. Markup is parsed into styled
 * characters, each gets a glyph, and `breakLines` cuts the sequence by repeated calls of
 * `lineFrom`. The constructor then drops lines that exceed the height, if asked to, and places the
 * rest from top to bottom. Characters, glyphs and cells share one index, which holds because
 * markup keeps its place with an empty glyph and each line starts where the last one ended.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace Engine {
namespace {

/// In pixels: a rectangle that was fitted to a text must hold it in spite of rounding.
constexpr float kFitTolerance = 0.05f;
constexpr std::int32_t kSpacesInTab = 4;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;  // without the white space at its end
};

bool isSpace(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

/// Chinese and Japanese put no spaces between words.
bool isIdeographic(char32_t code) {
    // The ranges also take in kana, wide punctuation and full-width letters, which therefore break
    // like ideographs.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】,.;:?!)";
    constexpr std::u32string_view kNeverLast = U"（《「『【(";
    if (isSpace(before)) return true;
    if (!isIdeographic(before) && !isIdeographic(after)) return false;
    // Closing marks stay with the character before them, and opening ones with the character
    // after.
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

Glyph glyphOf(const StyledCharacter& character, Font& font, std::int32_t size) {
    if (character.isMarkup || (character.code < U' ' && character.code != U'\t')) return {};
    if (character.code == U'\t') return {.advance = kSpacesInTab * font.glyph(U' ', size, character.style).advance};
    return font.glyph(character.code, size, character.style);
}

std::vector<Glyph> glyphsOf(std::span<const StyledCharacter> characters, Font& font, std::int32_t size) {
    std::vector<Glyph> glyphs(characters.size());
    const auto fetch = [&] {
        const std::uint32_t version = font.textureVersion();
        std::ranges::transform(characters, glyphs.begin(), [&](const auto& each) { return glyphOf(each, font, size); });
        return font.textureVersion() == version;
    };
    // A texture that grows moves the glyphs fetched before. One that then starts afresh does so once more.
    constexpr std::int32_t kMaxFetches = 3;
    for (std::int32_t fetches = 1; !fetch() && fetches < kMaxFetches;) ++fetches;
    return glyphs;
}

/// The line that starts at `begin`, and whether a line feed ends it. It takes at least one character that shows.
std::pair<Line, bool> lineFrom(std::size_t begin, std::span<const StyledCharacter> characters,
                               std::span<const Glyph> glyphs, float room) {
    Line line{begin, begin};
    Line atLastBreak = line;
    float pen = 0.0f;
    char32_t previous = 0;
    for (; line.end < characters.size(); ++line.end) {
        const StyledCharacter& character = characters[line.end];
        if (character.isMarkup) continue;
        // The line feed belongs to the line it ends. A text that finishes with one gets a further,
        // empty line.
        if (character.code == U'\n') return {{begin, line.end + 1, line.width}, true};

        pen += static_cast<float>(glyphs[line.end].advance);
        if (!isSpace(character.code)) {
            // With advances of 10 and room for 40, `ab cd` remembers a break before `c` at width
            // 20. Then `d` brings the pen to 50, so the line ends at that break and keeps the
            // space without counting its width.
            if (line.width > 0.0f && mayBreakBetween(previous, character.code)) atLastBreak = line;
            // A word without a break in it is cut before the character that overflows. The test on
            // the width lets the first visible character through however small the room is, so
            // each line moves forward and `breakLines` comes to an end.
            if (line.width > 0.0f && pen > room) return {atLastBreak.end > begin ? atLastBreak : line, false};
            line.width = pen;
        }
        previous = character.code;
    }
    return {line, false};
}

/// At least one line, which is empty for an empty text.
std::vector<Line> breakLines(std::span<const StyledCharacter> characters, std::span<const Glyph> glyphs, float room) {
    std::vector<Line> lines;
    for (bool more = true; more;) {
        const auto [line, fed] = lineFrom(lines.empty() ? 0 : lines.back().end, characters, glyphs, room);
        lines.push_back(line);
        more = fed || line.end < characters.size();
    }
    return lines;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, const TextSettings& settings) {
    auto [characters, links] =
        (settings.richText ? StyledText::marked : StyledText::plain)(text, settings.color, settings.style);
    links_ = std::move(links);

    const float scale = settings.pixelsPerUnit;
    const float wanted = std::round(static_cast<float>(settings.fontSize) * scale);
    const auto fontSize = static_cast<std::int32_t>(std::fmin(std::fmax(wanted, 1.0f), Font::kMaxSize));
    const std::vector<Glyph> glyphs = glyphsOf(characters, font, fontSize);
    const LineMetrics metrics = font.lineMetrics(fontSize);
    const float lineHeight = metrics.ascent + metrics.descent;
    const float step = std::round(metrics.height * settings.lineSpacing);
    // The last line adds no spacing: with a line height of 20 and a step of 24, three lines take
    // 68.
    const auto heightOf = [&](std::size_t count) { return lineHeight + step * static_cast<float>(count - 1); };

    const Vector2 room = settings.area.size() * scale + kFitTolerance;
    std::vector<Line> lines =
        breakLines(characters, glyphs, settings.wrap ? room.x : std::numeric_limits<float>::infinity());
    while (settings.truncate && lines.size() > 1 && heightOf(lines.size()) > room.y) lines.pop_back();
    size_ = {std::ranges::max(lines, {}, &Line::width).width, heightOf(lines.size())};

    const Vector2 pivot = pivotOf(settings.alignment);
    const Vector2 origin = pointOf(settings.area, settings.alignment) * scale;
    const auto place = [&](Vector2 pen, const Glyph& glyph, Color color) {
        const bool hasInk = glyph.bounds.width > 0.0f;
        const Rect ink = hasInk ? glyph.bounds : Rect{};
        add({pen.x, pen.y - metrics.descent, static_cast<float>(glyph.advance), lineHeight},
            {pen.x + ink.x, pen.y + ink.y, ink.width, ink.height}, glyph.uv, toColor32(color));
    };

    cells_.reserve(lines.back().end + 1);
    vertices_.reserve(cells_.capacity() * 4);
    // The added step cancels the one that the loop takes before its first line. With a pivot of
    // 0.5, a height of 68, an ascent of 16 and a step of 24, the pen starts 42 above the origin
    // and the first baseline lies at 18.
    Vector2 pen{0.0f, origin.y + std::round(size_.y * (1.0f - pivot.y)) - metrics.ascent + step};
    for (const Line& line : lines) {
        // The width leaves out white space at the line's end, so in right-aligned text that space
        // hangs over the edge.
        pen = {origin.x - std::round(line.width * pivot.x), pen.y - step};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            place(pen, glyphs[i], characters[i].color);
            pen.x += static_cast<float>(glyphs[i].advance);
        }
    }
    // The pen still stands behind the last character placed, or at the start of the one empty line
    // of an empty text.
    place(pen, {}, settings.color);
}

void TextLayout::add(const Rect& cell, const Rect& ink, const Rect& uv, Color32 color) {
    cells_.push_back(cell);
    // The first and third corners are opposite, which `Text::OnPopulateMesh` relies on to spot
    // empty quads.
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)})
        vertices_.push_back({{ink.min() + ink.size() * corner, 0.0f}, color, uv.min() + uv.size() * corner});
}

}  // namespace Engine
