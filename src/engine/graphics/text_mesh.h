#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/glyph_run.h"
#include "engine/graphics/renderers.h"

namespace Engine {

/// Text in the world, upright in its object's x-y plane and read from -z.
class TextMesh final : public Renderer {
public:
    std::string text;
    AssetRef<Font> font;         // null is the standard font
    std::int32_t fontSize = 48;  // pixels in the font's texture: how sharp the text is
    float size = 1;              // world units that the font size measures: how large it is
    Color color{1, 1, 1, 1};
    Vector2 pivot{0.5f, 0.5f};  // the point of the text that sits on the object; its x also aligns the lines

    void OnDraw(const Camera& camera, std::vector<Batch>& batches) override;

    static void Describe(Fields<TextMesh>& fields);

private:
    GlyphRun glyphs_;
};

}  // namespace Engine
