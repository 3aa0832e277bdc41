/*
 * Turns a text into one batch: the glyphs are laid out in pixels of the font size, then the matrix
 * scales pixels to world units.
 */
#include "engine/graphics/text_mesh.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/transform.h"

namespace Engine {

void TextMesh::OnDraw(const Camera&, std::vector<Batch>& batches) {
    // The clamp keeps the divisor at 1 or more. With size 1 and fontSize 48 a pixel is 1/48 unit,
    // so 48 pixels measure one unit.
    const float unitsPerPixel = size / static_cast<float>(std::clamp(fontSize, 1, Font::kMaxSize));
    Batch batch = glyphs_.layOut({text, font, fontSize, color, pivot});
    batch.material = material().get();
    batch.toWorld = transform().localToWorld() * Matrix4(glm::mat3(unitsPerPixel));
    batches.push_back(batch);
}

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.add("text", &TextMesh::text)
        .add("font", &TextMesh::font)
        .add("fontSize", &TextMesh::fontSize)
        .add("size", &TextMesh::size)
        .add("color", &TextMesh::color)
        .add("pivot", &TextMesh::pivot);
}

}  // namespace Engine
