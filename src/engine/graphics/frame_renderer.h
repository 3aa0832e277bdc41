#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/gl/gpu.h"
#include "engine/graphics/glyph_run.h"

namespace Engine {

/// Draws the world: each camera with its image effects, then what goes straight onto the screen, then the overlay.
class FrameRenderer {
public:
    /// `screen` stands in for the window when it is not null.
    void draw(const RenderTexture* screen);

    Gl::Gpu& gpu() { return gpu_; }

private:
    /// The batches of one drawable.
    struct Group {
        bool blended;
        std::int32_t layer;
        std::int32_t order;
        float rank;  // lower is earlier
        std::size_t first;
        std::size_t count;
    };

    void drawCamera(const Camera& camera, const Gl::View& view, std::span<Drawable* const> drawables);
    void applyEffects(const Camera& camera);
    void drawOverlay();
    void fill(Rect rect, Color32 color);

    template <class Gather>
    void gatherGroup(const Drawable& drawable, float distance, Gather gather);
    void flush(const Gl::View& view);

    Gl::Gpu gpu_;
    std::vector<Batch> batches_;
    std::vector<Group> groups_;
    std::vector<GlyphRun> overlayTexts_;
};

}  // namespace Engine
