/*
 * Draws a frame in three stages: the cameras, the drawables' screen batches and the overlay. In
 * the first two, gatherGroup lets a drawable append to the shared batch list and records that
 * stretch as a group; flush then sorts the groups, draws them and empties both lists. The overlay
 * bypasses the lists and is drawn at once in item order. The target stays set on the device, so it
 * is chosen before each camera and again before the screen stage.
 */
#include "engine/graphics/frame_renderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/graphics/active_components.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/screen.h"

namespace Engine {
namespace {

constexpr Color32 kButtonFace{70, 70, 70, 90};
constexpr float kScreenDepth = 10000;  // pixels before and behind the screen, for things turned out of its plane

Gl::View screenView() {
    return {.worldToClip = glm::orthoLH_NO(0.0f, Screen::size().x, 0.0f, Screen::size().y, -kScreenDepth, kScreenDepth),
            .depthTest = false};
}

/// True when all corners of the mesh's box lie beyond one side of the view.
bool isOutOfSight(const Mesh& mesh, const Matrix4& toClip) {
    // One bit for each side of the view; a bit that survives the AND over the corners marks a side
    // with the whole box beyond it. A box beyond no single side counts as visible even when it
    // misses the view.
    std::uint32_t beyondAll = ~0U;
    for (std::uint32_t corner = 0; corner < 8; ++corner) {
        const Vector3 local =
            glm::mix(mesh.boundsMin(), mesh.boundsMax(), glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vector4 point = toClip * Vector4(local, 1);
        std::uint32_t beyond = 0;
        // Comparing with w rather than dividing by it keeps the test right for points behind the
        // camera, where a perspective view makes w negative.
        for (const float along : {point.x, -point.x, point.y, -point.y, point.z, -point.z})
            beyond = beyond << 1 | (along > point.w);
        beyondAll &= beyond;
    }
    return beyondAll != 0;
}

bool isBlended(const Batch& batch) {
    return batch.materialOrDefault().shader()->blend() != Blend::Off;
}

}  // namespace

void FrameRenderer::draw(const RenderTexture* screen) {
    gpu_.dropOrphans();
    const auto drawables = activeComponents<Drawable>();
    auto cameras = activeComponents<Camera>();
    // False sorts before true, so cameras with a target texture go first and their pictures are
    // ready when cameras for the screen use them.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });

    gpu_.setTarget(screen);
    gpu_.clearColor(kBlack);
    gpu_.clearDepth();

    const Lighting lighting = Light::current();
    const Camera* mainCamera = Camera::main();
    for (const Camera* camera : cameras) {
        const Gl::View view{camera->worldToClip(), lighting};
        gpu_.setTarget(camera->targetTexture ? camera->targetTexture.get() : screen);
        drawCamera(*camera, view, drawables);
        // Drawn before the effects, so these apply to it as well.
        if (camera == mainCamera) gpu_.draw(DebugDraw::batch(), view);
        applyEffects(*camera);
    }

    gpu_.setTarget(screen);
    for (Drawable* drawable : drawables) gatherGroup(*drawable, 0, [&] { drawable->OnDrawOnScreen(batches_); });
    flush(screenView());
    drawOverlay();
}

void FrameRenderer::drawCamera(const Camera& camera, const Gl::View& view, std::span<Drawable* const> drawables) {
    if (camera.clearMode == ClearMode::Color) gpu_.clearColor(camera.backgroundColor);
    if (camera.clearMode != ClearMode::Nothing) gpu_.clearDepth();

    const Vector3 eye = camera.transform().position(), forward = camera.transform().forward();
    for (Drawable* drawable : drawables) {
        if (!camera.cullingMask.contains(drawable->sceneObject().layer())) continue;
        gatherGroup(*drawable, dot(drawable->transform().position() - eye, forward),
                    [&] { drawable->OnDraw(camera, batches_); });
    }
    flush(view);
}

void FrameRenderer::applyEffects(const Camera& camera) {
    for (ImageEffect* effect : camera.sceneObject().findComponents<ImageEffect>()) {
        if (!effect->isActive()) continue;
        Log::guarded([&] {
            // The filter reads what the target holds by then, so an effect works on the result of
            // the one before.
            if (const Material* material = effect->OnRenderImage()) gpu_.filter(*material);
        });
    }
}

template <class Gather>
void FrameRenderer::gatherGroup(const Drawable& drawable, float distance, Gather gather) {
    const std::size_t first = batches_.size();
    Log::guarded(gather);
    const auto own = std::span(batches_).subspan(first);
    if (own.empty()) return;

    // Opaque things go from near to far, so that what they hide is never shaded.
    const bool blended = std::ranges::any_of(own, isBlended);
    // A NaN would break the ordering that the sort depends on. Blended groups negate the distance
    // to go from far to near: 10 becomes -10 and sorts before -2.
    const float rank = std::isnan(distance) ? 0 : blended ? -distance : distance;
    groups_.push_back({blended, drawable.sortingLayerId(), drawable.sortingOrder, rank, first, own.size()});
}

void FrameRenderer::flush(const Gl::View& view) {
    // Runs even when a draw throws, so no batches are left over for the next flush.
    const ScopeExit forget([this] {
        groups_.clear();
        batches_.clear();
    });
    // The first position differs between groups, which settles ties by order of gathering though
    // the sort is not stable.
    std::ranges::sort(groups_, {}, [](const Group& group) {
        return std::tie(group.blended, group.layer, group.order, group.rank, group.first);
    });
    for (const Group& group : groups_)
        for (const Batch& batch : std::span(batches_).subspan(group.first, group.count))
            if (!batch.mesh || !isOutOfSight(*batch.mesh, view.worldToClip * batch.toWorld)) gpu_.draw(batch, view);
}

void FrameRenderer::drawOverlay() {
    const auto items = Overlay::items();
    overlayTexts_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [place, text, style, isButton] = items[i];
        // Overlay places count y down from the top, the screen up from the bottom: on 600 pixels,
        // an item from 10 to 40 gets its lower edge at 560.
        const Rect rect{place.x, Screen::size().y - place.max().y, place.width, place.height};
        if (isButton) fill(rect, kButtonFace);

        const Vector2 pivot = isButton ? Vector2(0.5f, 0.5f) : Vector2(0, 1);
        const Vector2 origin = glm::round(rect.min() + rect.size() * pivot);
        Batch glyphs = overlayTexts_[i].layOut({text, nullptr, style.fontSize, style.color, pivot, rect.width});
        glyphs.toWorld = glm::translate(Matrix4(1), Vector3(origin, 0));
        // The clip is in the coordinates of the vertices, which toWorld shifts by the origin, so
        // the origin is taken off here.
        glyphs.clip = Rect{rect.x - origin.x, rect.y - origin.y, rect.width, rect.height};
        gpu_.draw(glyphs, screenView());
    }
}

void FrameRenderer::fill(Rect rect, Color32 color) {
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> indices;
    appendQuadIndices(indices, 0);
    for (const Vector2& corner : kQuadCorners) corners.push_back({{rect.min() + rect.size() * corner, 0}, color});
    gpu_.draw({corners, indices}, screenView());
}

}  // namespace Engine
