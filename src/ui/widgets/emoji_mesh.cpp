/*
 * Walks the laid-out characters once and adds a quad for each glyph, or one square for a whole
 * placeholder. Right-aligned text is walked from its last character, other text from its first, so
 * that a horizontal shift caused by an emoji reaches the characters still to come on that line.
 * The shift is kept between calls and renewed when the walk enters another line. The first vertex
 * of each quad is noted by character, and boxesOf reads the finished mesh through these notes.
 */
#include "ui/widgets/emoji_mesh.h"

#include <algorithm>
#include <utility>

namespace Tarvik {
namespace {

using EmojiMarkup::Placeholder;

// The order within a glyph's quad. Emoji squares start at the bottom left instead, but in both
// orders vertices 0 and 2 are opposite corners, which boxesOf relies on.
enum Corner : std::size_t { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

constexpr std::int32_t kNotDrawn = -1;

/// Of an emoji's side; it keeps the neighbours in the atlas from bleeding in.
constexpr float kAtlasInset = 0.015625f * 0.5f;

}  // namespace

EmojiMesh::EmojiMesh(const TextLayout& layout, std::span<const Placeholder> placeholders, const Settings& settings,
                     UiMesh& mesh)
    : layout_(layout),
      settings_(settings),
      mesh_(mesh),
      count_(std::max(static_cast<std::int32_t>(layout.cells().size()) - 1, 0)),
      drawnAt_(static_cast<std::size_t>(count_), kNotDrawn) {
    mesh_.clear();
    if (settings.rightAligned)
        addFromLast(placeholders);
    else
        addFromFirst(placeholders);
}

void EmojiMesh::addFromFirst(std::span<const Placeholder> placeholders) {
    std::int32_t character = 0;
    for (const Placeholder& placeholder : placeholders) {
        while (character < std::min(placeholder.position, count_)) addGlyph(character++);
        // Its last characters have no quad to measure, and as the placeholders are in text order,
        // no later one fits either.
        if (placeholder.end() > count_) return;
        addLeftAnchored(placeholder);
        character = placeholder.end();
    }
    while (character < count_) addGlyph(character++);
}

void EmojiMesh::addFromLast(std::span<const Placeholder> placeholders) {
    std::int32_t character = count_ - 1;
    for (auto placeholder = placeholders.rbegin(); placeholder != placeholders.rend(); ++placeholder) {
        if (placeholder->end() > count_) continue;
        while (character >= placeholder->end()) addGlyph(character--);
        addRightAnchored(*placeholder);
        character = placeholder->position - 1;
    }
    while (character >= 0) addGlyph(character--);
}

/// A placeholder that is split is drawn on its last line, and pushes the rest of that line along.
void EmojiMesh::addLeftAnchored(const Placeholder& placeholder) {
    // `start` ends up as the first character on the placeholder's last line, and `width` as the
    // sum of its parts on all its lines.
    std::int32_t start = placeholder.position;
    float width = rightOf(start) - leftOf(start);
    for (std::int32_t next = placeholder.position + 1; next < placeholder.end(); ++next) {
        const bool wraps = lineOf(next) != lineOf(next - 1);
        width += rightOf(next) - (wraps ? leftOf(next) : rightOf(next - 1));
        if (wraps) start = next;
    }
    enterLineOf(start);
    if (width > 0) addEmoji(placeholder.emoji, start, leftOf(start), leftOf(start) + width);
    // Four glyphs of 10 pixels, split two and two, give the emoji 40 pixels where the last line
    // had kept 20, so the rest moves by 20. The shift is set, not added to, because the split has
    // just begun a new line.
    if (start != placeholder.position) shift_ = leftOf(start) + width - rightOf(placeholder.end() - 1);
}

/// The text before the emoji moves up to it, and the line above takes back what a split placeholder had there.
void EmojiMesh::addRightAnchored(const Placeholder& placeholder) {
    const std::int32_t last = placeholder.end() - 1;
    std::int32_t start = last;  // the placeholder's first character on the emoji's line
    float width = 0;
    for (std::int32_t before = last - 1; before >= placeholder.position; --before) {
        const bool wraps = lineOf(before) != lineOf(before + 1);
        width += (wraps ? rightOf(before) : leftOf(before + 1)) - leftOf(before);
        if (lineOf(before) == lineOf(last)) start = before;
    }
    enterLineOf(last);
    // With room from 60 to 100 and a square of side 12 the emoji's left edge is 88, so the text
    // before it moves 28 to the right.
    if (width > 0) shift_ += addEmoji(placeholder.emoji, last, leftOf(last) - width, rightOf(last)) - leftOf(start);

    const std::int32_t neighbour = placeholder.position - 1;
    // If "[0" stands at 80 and 90 on the line above and the character before it at 70, that line
    // moves by 20. The value waits until enterLineOf meets the line.
    if (start != placeholder.position && neighbour >= 0 && lineOf(neighbour) == lineOf(start - 1))
        nextLineShift_ = leftOf(start - 1) - leftOf(neighbour);
}

void EmojiMesh::addGlyph(std::int32_t character) {
    enterLineOf(character);
    std::ranges::copy(quadOf(character), m_TempVerts.begin());
    addScratchQuad(character);
}

float EmojiMesh::addEmoji(const EmojiInfo& emoji, std::int32_t character, float left, float right) {
    const auto glyph = quadOf(character);
    float bottom = glyph[kBottomLeft].position.y;
    float side = glyph[kTopLeft].position.y - bottom;
    if (settings_.asWideAsPlaceholder) {
        // Keeps the square centred on the glyph: 40 wide over a glyph 16 high, it starts 12 lower.
        bottom -= (right - left - side) * 0.5f;
        side = right - left;
    } else if (settings_.rightAligned) {
        left = right - side;
    }

    const float inset = emoji.size * kAtlasInset;
    const auto corner = [&](Corner source, Vector2 unit) {
        // Starting from the glyph's own vertex keeps whatever it carries besides the position and
        // uv1.
        Vertex vertex = glyph[source];
        vertex.position = {Vector2(left, bottom) + unit * side, 0.0f};
        vertex.uv1 = Vector2(emoji.x, emoji.y) + inset + unit * (emoji.size - 2 * inset);
        return vertex;
    };
    m_TempVerts = {corner(kBottomLeft, {0, 0}), corner(kBottomRight, {1, 0}), corner(kTopRight, {1, 1}),
                   corner(kTopLeft, {0, 1})};
    addScratchQuad(character);
    return left;
}

void EmojiMesh::addScratchQuad(std::int32_t character) {
    // The shift is in pixels and goes in before the scaling; the offset is in units and goes in
    // after it.
    for (Vertex& vertex : m_TempVerts)
        vertex.position = (vertex.position + kRight * shift_) * settings_.unitsPerPixel + Vector3(settings_.offset, 0);
    // Read before addQuad, while the count is still the index of the new quad's first vertex.
    drawnAt_[static_cast<std::size_t>(character)] = mesh_.vertexCount();
    mesh_.addQuad(m_TempVerts);
}

void EmojiMesh::enterLineOf(std::int32_t character) {
    // A new line drops the old shift and takes the waiting one, which is used up by that.
    if (std::exchange(line_, lineOf(character)) != lineOf(character)) shift_ = std::exchange(nextLineShift_, 0.0f);
}

std::vector<Rect> EmojiMesh::boxesOf(std::int32_t begin, std::int32_t end) const {
    std::vector<Rect> boxes;
    float line = 0;
    for (std::int32_t character = std::max(begin, 0); character < std::min(end, count_); ++character) {
        const std::int32_t first = drawnAt_[static_cast<std::size_t>(character)];
        // An emoji is noted under one character of its placeholder, so the others are skipped
        // here.
        if (first == kNotDrawn) continue;
        const Vector2 corner = mesh_.vertex(first).position, opposite = mesh_.vertex(first + 2).position;
        // A quad without extent would only stretch the box to its point.
        if (corner == opposite) continue;

        if (boxes.empty() || line != lineOf(character)) boxes.push_back({corner.x, corner.y, 0, 0});
        line = lineOf(character);
        const Vector2 low = glm::min(boxes.back().min(), glm::min(corner, opposite));
        const Vector2 high = glm::max(boxes.back().max(), glm::max(corner, opposite));
        boxes.back() = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return boxes;
}

std::span<const Vertex, 4> EmojiMesh::quadOf(std::int32_t character) const {
    return std::span(layout_.vertices())
        .subspan(static_cast<std::size_t>(character * kVerticesPerCharacter))
        .first<4>();
}

float EmojiMesh::leftOf(std::int32_t character) const {
    return quadOf(character)[kTopLeft].position.x;
}

float EmojiMesh::rightOf(std::int32_t character) const {
    return quadOf(character)[kTopRight].position.x;
}

/// The ink cannot tell lines apart: a dash lies wholly above a full stop.
float EmojiMesh::lineOf(std::int32_t character) const {
    return layout_.cells()[static_cast<std::size_t>(character)].y;
}

}  // namespace Tarvik
