#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/font.h"

namespace Engine {

/// The quads of a plain text in one colour, laid out again only when something has changed. Units are pixels.
class GlyphRun {
public:
    struct Settings {
        std::string text;
        AssetRef<Font> font;
        std::int32_t fontSize = 0;
        Color color{1, 1, 1, 1};
        Vector2 pivot{0, 1};  // the point of the text that lies at the origin
        float wrapWidth = std::numeric_limits<float>::infinity();

        bool operator==(const Settings&) const = default;
    };

    Batch layOut(Settings settings);

private:
    void rebuild();
    void addQuad(const Glyph& glyph, Vector2 pen);
    void shift(std::size_t firstVertex, Vector2 offset);

    Settings settings_;
    std::uint32_t textureVersion_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
