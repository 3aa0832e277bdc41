/// Lays a text out in a rectangle: markup, line breaks, alignment, and one quad for each character.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/font.h"
#include "engine/graphics/vertex.h"
#include "engine/ui/alignment.h"
#include "engine/ui/markup.h"

namespace Engine {

struct TextSettings {
    Rect area;                   // in local units
    float pixelsPerUnit = 1.0f;  // glyphs are drawn, and vertices given, in pixels
    std::int32_t fontSize = 14;  // in local units
    FontStyle style = FontStyle::Normal;
    Color color = kWhite;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;       // at spaces and between Chinese characters, and inside a word that is too long
    bool truncate = false;  // drops the lines that do not fit the height, but never the first
};

class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, Font& font, const TextSettings& settings);

    /// Four for each character (a code point) in text order: top-left, top-right, bottom-right, bottom-left. Markup
    /// and white space give empty quads on the baseline. Four more follow, at the end of the text, and are not drawn.
    /// Positions are local coordinates times the pixels per unit, whole pixels from the alignment's point of the area.
    const std::vector<Vertex>& vertices() const { return vertices_; }

    /// The room that each character takes, as high as its line, and an empty one for the end of the text. In pixels.
    const std::vector<Rect>& cells() const { return cells_; }
    const std::vector<TextLink>& links() const { return links_; }

    /// Of all lines together, in pixels.
    Vector2 size() const { return size_; }

private:
    void add(const Rect& cell, const Rect& ink, const Rect& uv, Color32 color);

    std::vector<Vertex> vertices_;
    std::vector<Rect> cells_;
    std::vector<TextLink> links_;
    Vector2 size_{0.0f, 0.0f};
};

}  // namespace Engine
