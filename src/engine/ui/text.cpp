/*
 * Draws a string as glyph quads and finds the link under a point. `layOut` computes a fresh layout
 * from the present settings at each call. Its positions are in pixels; drawing divides them by the
 * pixels per unit and adds `roundingOffset`, and the link search does the reverse, so the two must
 * stay in step.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/error.h"

namespace Engine {

TextSettings Text::settings() const {
    return {rectTransform().rect(), pixelsPerUnit(), fontSize_, fontStyle_, color(), alignment_,
            lineSpacing_,           richText_,       wrap_,     truncate_};
}

TextLayout Text::layOut() const {
    return font_ ? TextLayout(text_, *font_, settings()) : TextLayout();
}

Vector2 Text::roundingOffset() const {
    // Glyphs are placed in whole pixels from this one point, so moving it onto a pixel aligns the
    // rest with it.
    const Vector2 reference = pointOf(rectTransform().rect(), alignment_);
    return pixelAdjusted(reference) - reference;
}

std::optional<float> Text::preferredSize(Axis axis) {
    if (!font_) return 0.0f;
    TextSettings unbounded = settings();
    // For a width, lines end only at line feeds; for a height, wrapping stays as it is set.
    unbounded.wrap &= axis == Axis::Vertical;
    unbounded.truncate = false;
    return along(TextLayout(text_, *font_, unbounded).size(), axis) / unbounded.pixelsPerUnit;
}

AssetRef<Texture> Text::mainTexture() const {
    return font_ ? font_->texture() : Graphic::mainTexture();
}

void Text::OnPopulateMesh(UiMesh& mesh) {
    const TextLayout layout = layOut();
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const Vector3 offset{roundingOffset(), 0.0f};

    std::array<Vertex, 4> quad;
    for (auto first = layout.vertices().begin(); first != layout.vertices().end(); first += quad.size()) {
        // Equal opposite corners mark an empty quad: markup, white space or the end of the text.
        if (first[0].position == first[2].position) continue;
        std::copy_n(first, quad.size(), quad.begin());
        for (Vertex& vertex : quad) vertex.position = vertex.position * unitsPerPixel + offset;
        mesh.addQuad(quad);
    }
}

void Text::storeText(std::string text) {
    // The preferred size depends on the text, so the layout is marked even though the mesh is not.
    if (std::exchange(text_, text) != text) Layout::markDirty(transform());
}

std::int32_t LinkLabel::linkIndexAt(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = rectTransform().screenToLocal(screenPoint, camera);
    if (!local) return kNoLink;

    const TextLayout layout = layOut();
    const Vector2 point = (*local - roundingOffset()) * pixelsPerUnit();
    const auto cell = std::ranges::find_if(layout.cells(), [point](const Rect& each) { return each.contains(point); });
    if (cell == layout.cells().end()) return kNoLink;

    // Markup has cells too, so a cell's index is also its character's index, which is what the
    // links' ranges count in.
    const auto at = static_cast<std::size_t>(cell - layout.cells().begin());
    const auto& links = layout.links();
    const auto link =
        std::ranges::find_if(links, [at](const TextLink& each) { return each.begin <= at && at < each.end; });
    return link == links.end() ? kNoLink : static_cast<std::int32_t>(link - links.begin());
}

std::string LinkLabel::linkId(std::int32_t index) const {
    const TextLayout layout = layOut();
    return elementAt(layout.links(), index, "link").id;
}

}  // namespace Engine
