#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float kMaxCornerSteps = 24.0f;

/// A fan to an outline half a pixel inside the edge, and a band that fades out to half a pixel outside it.
void addRounded(UiMesh& mesh, const Rect& rect, float radius, float pixel, Color32 color, const Rect& uv) {
    const auto add = [&](Vector2 point, std::uint8_t alpha) {
        const Vector2 part = (point - rect.min()) / rect.size();
        return mesh.addVertex(point, {color.r, color.g, color.b, alpha}, uv.min() + uv.size() * part);
    };
    // This many steps keep the outline within a fifth of a pixel of the circle.
    const auto steps =
        static_cast<std::int32_t>(std::fmin(std::ceil(1.25f * std::sqrt(radius / pixel)), kMaxCornerSteps));
    const Vector2 reach = rect.size() * 0.5f - radius;
    const std::array<Vector2, 4> quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    const std::int32_t center = add(rect.center(), color.a);
    float quarterTurns = 0.0f;
    for (const Vector2& quadrant : quadrants) {
        for (std::int32_t step = 0; step <= steps; ++step) {
            const float angle = (quarterTurns + static_cast<float>(step) / static_cast<float>(steps)) * kPi * 0.5f;
            const Vector2 hub = rect.center() + reach * quadrant, outward{std::cos(angle), std::sin(angle)};
            add(hub + outward * std::max(radius - pixel * 0.5f, 0.0f), color.a);
            add(hub + outward * (radius + pixel * 0.5f), 0);
        }
        ++quarterTurns;
    }

    const std::int32_t spokes = 4 * (steps + 1);
    for (std::int32_t spoke = 0; spoke < spokes; ++spoke) {
        const std::int32_t inner = center + 1 + 2 * spoke, next = center + 1 + 2 * ((spoke + 1) % spokes);
        mesh.addTriangle(center, next, inner);
        mesh.addTriangle(inner, next, next + 1);
        mesh.addTriangle(inner, next + 1, inner + 1);
    }
}

/// The four lines that cut a rectangle in nine along each axis; margins that do not fit shrink together.
std::array<Vector2, 4> cutsOf(const Rect& rect, const Vector4& margins) {
    const Vector2 low{margins.x, margins.y}, high{margins.z, margins.w};
    const Vector2 shrink = glm::min(rect.size() / glm::max(low + high, kTinyLength), 1.0f);
    return {rect.min(), rect.min() + low * shrink, rect.max() - high * shrink, rect.max()};
}

void addSliced(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float unitsPerPixel, Color32 color) {
    const Vector2 uvPerPixel = sprite.uv().size() / sprite.rect().size();
    const auto places = cutsOf(rect, sprite.border * unitsPerPixel);
    const auto uvs = cutsOf(sprite.uv(), sprite.border * Vector4(uvPerPixel, uvPerPixel));
    const auto cell = [](const std::array<Vector2, 4>& cuts, std::size_t x, std::size_t y) {
        return Rect{cuts[x].x, cuts[y].y, cuts[x + 1].x - cuts[x].x, cuts[y + 1].y - cuts[y].y};
    };
    for (std::size_t x = 0; x < 3; ++x)
        for (std::size_t y = 0; y < 3; ++y)
            if (const Rect piece = cell(places, x, y); piece.width > 0.0f && piece.height > 0.0f)
                mesh.addRect(piece, color, cell(uvs, x, y));
}

}  // namespace

AssetRef<Texture> Image::mainTexture() const {
    return sprite_ && sprite_->texture() ? sprite_->texture() : Graphic::mainTexture();
}

std::optional<float> Image::preferredSize(Axis axis) {
    if (!sprite_) return std::nullopt;
    return along(sprite_->rect().size(), axis) * unitsPerSpritePixel();
}

float Image::unitsPerSpritePixel() const {
    const Canvas* drawer = canvas();
    return drawer ? drawer->referencePixelsPerUnit() / sprite_->pixelsPerUnit : 1.0f;
}

void Image::OnPopulateMesh(UiMesh& mesh) {
    const Rect rect = rectTransform().rect();
    const Rect uv = sprite_ ? sprite_->uv() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const float radius = std::min({cornerRadius_, rect.width * 0.5f, rect.height * 0.5f});

    if (radius > kTinyLength)
        addRounded(mesh, rect, radius, 1.0f / pixelsPerUnit(), toColor32(color()), uv);
    else if (sprite_ && sprite_->border != Vector4(0.0f))
        addSliced(mesh, rect, *sprite_, unitsPerSpritePixel(), toColor32(color()));
    else
        mesh.addRect(rect, toColor32(color()), uv);
}

}  // namespace Engine
