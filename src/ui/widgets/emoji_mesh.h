#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_mesh.h"
#include "ui/widgets/emoji_markup.h"

namespace Tarvik {

/// Copies a laid-out text into a mesh, with one square in place of each placeholder's glyphs.
class EmojiMesh {
public:
    struct Settings {
        bool rightAligned = false;
        bool asWideAsPlaceholder = false;  // otherwise an emoji is as high as a bracket
        float unitsPerPixel = 1;
        Vector2 offset{0, 0};  // in units
    };

    /// Fills `mesh`. It and `layout` have to outlive this object.
    EmojiMesh(const TextLayout& layout, std::span<const EmojiMarkup::Placeholder> placeholders,
              const Settings& settings, UiMesh& mesh);

    /// For each line, the box around what was drawn of the characters from `begin` up to `end`.
    std::vector<Rect> boxesOf(std::int32_t begin, std::int32_t end) const;

private:
    void addFromFirst(std::span<const EmojiMarkup::Placeholder> placeholders);
    void addFromLast(std::span<const EmojiMarkup::Placeholder> placeholders);
    void addLeftAnchored(const EmojiMarkup::Placeholder& placeholder);
    void addRightAnchored(const EmojiMarkup::Placeholder& placeholder);

    void addGlyph(std::int32_t character);
    /// Draws over the room from `left` to `right` on a character's line, and returns the square's left edge.
    float addEmoji(const EmojiInfo& emoji, std::int32_t character, float left, float right);
    void addScratchQuad(std::int32_t character);
    void enterLineOf(std::int32_t character);

    std::span<const Vertex, 4> quadOf(std::int32_t character) const;
    float leftOf(std::int32_t character) const;
    float rightOf(std::int32_t character) const;
    float lineOf(std::int32_t character) const;

    const TextLayout& layout_;
    Settings settings_;
    UiMesh& mesh_;
    std::int32_t count_;                 // of the characters laid out
    std::vector<std::int32_t> drawnAt_;  // each character's first vertex in the mesh
    std::array<Vertex, 4> m_TempVerts;
    float line_ = 0;
    float shift_ = 0;          // pixels to the right, for the rest of this line
    float nextLineShift_ = 0;  // and for the line that is walked next
};

}  // namespace Tarvik
