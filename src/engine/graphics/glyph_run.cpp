/*
 * Turns a string into textured quads, one for each visible glyph, and keeps them between calls.
 * `layOut` rebuilds when the settings or the font's texture version differ from the last ones.
 * `rebuild` places glyphs along a pen, moves each finished line by the horizontal pivot, and
 * finally moves the whole text by the vertical one.
 */
#include "engine/graphics/glyph_run.h"

#include <utf8.h>

#include <cmath>
#include <utility>

namespace Engine {

Batch GlyphRun::layOut(Settings settings) {
    // Filled in before the comparison, so a null font matches the stored standard font.
    if (!settings.font) settings.font = Font::standard();
    if (settings != settings_ || textureVersion_ != settings.font->textureVersion()) {
        settings_ = std::move(settings);
        rebuild();
    }
    return {.vertices = vertices_, .indices = indices_, .texture = settings_.font->texture().get()};
}

void GlyphRun::rebuild() {
    Font& font = *settings_.font;
    const std::u32string characters = utf8::utf8to32(utf8::replace_invalid(settings_.text));
    font.prepare(characters, settings_.fontSize);
    textureVersion_ = font.textureVersion();
    vertices_.clear();
    indices_.clear();

    const LineMetrics line = font.lineMetrics(settings_.fontSize);
    Vector2 pen{0, -line.ascent};
    std::size_t lineStart = 0;
    const auto endLine = [&] {
        shift(std::exchange(lineStart, vertices_.size()), {-pen.x * settings_.pivot.x, 0});
        pen = {0, pen.y - line.height};
    };

    for (const char32_t character : characters) {
        const Glyph glyph = font.glyph(character, settings_.fontSize);
        const auto advance = static_cast<float>(glyph.advance);
        // Breaks fall between any two characters. At 95 of 100 pixels an advance of 10 wraps, but
        // a glyph at the line's start stays, however wide.
        if (character == U'\n' || (pen.x > 0 && pen.x + advance > settings_.wrapWidth)) endLine();
        if (glyph.bounds.width > 0) addQuad(glyph, pen);
        pen.x += advance;
    }
    // Measured before `endLine` moves the pen down a line.
    const float height = line.descent - pen.y;
    endLine();
    shift(0, {0, height * (1 - settings_.pivot.y)});
}

void GlyphRun::addQuad(const Glyph& glyph, Vector2 pen) {
    // Called before the corners are added, while the size is still the number of the quad's first
    // vertex.
    appendQuadIndices(indices_, vertices_.size());
    for (const Vector2& corner : kQuadCorners)
        vertices_.push_back({.position = {pen + glyph.bounds.min() + glyph.bounds.size() * corner, 0},
                             .color = toColor32(settings_.color),
                             .uv0 = glyph.uv.min() + glyph.uv.size() * corner});
}

/// By whole pixels, which keeps the glyphs sharp.
void GlyphRun::shift(std::size_t firstVertex, Vector2 offset) {
    for (Vertex& vertex : std::span(vertices_).subspan(firstVertex))
        vertex.position += Vector3(std::round(offset.x), std::round(offset.y), 0);
}

}  // namespace Engine
