#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/gl/objects.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/graphics_facts.h"
#include "engine/graphics/light.h"
#include "engine/graphics/texture.h"

namespace Engine::Gl {

/// How the batches of one pass are seen.
struct View {
    Matrix4 worldToClip{1};
    Lighting lighting;
    bool depthTest = true;
};

/// Draws batches with the current context, and keeps the context's copies of textures, meshes and shaders.
class Gpu {
public:
    GraphicsFacts facts() const;

    /// Null is the window.
    void setTarget(const RenderTexture* target);
    void clearColor(Color color);
    void clearDepth();
    void draw(const Batch& batch, const View& view);
    /// Replaces the target's picture by that picture seen through `material`.
    void filter(const Material& material);
    Bitmap readPixels() const;

    /// Frees the copies of assets that no longer exist.
    void dropOrphans();

private:
    struct TextureCopy {
        TextureName name;
        std::optional<FramebufferName> framebuffer;
        std::optional<RenderbufferName> depth;
    };

    struct Buffers {
        BufferName vertices;
        BufferName indices;
    };

    TextureCopy& copyOf(const Texture& texture);
    const Program& programOf(const Shader& shader);
    const void* bindGeometry(const Batch& batch);
    void setParameters(const Program& program, const Material& material, const Texture* mainTexture);
    bool setClip(const std::optional<Rect>& clip, const Matrix4& toClip) const;

    Copies<TextureCopy> textures_;
    Copies<Buffers> meshes_;
    Copies<std::unique_ptr<Program>> programs_;  // null for a shader that does not compile
    Buffers stream_;
    AssetRef<Texture> filterSource_;
    PixelRect viewport_;
};

}  // namespace Engine::Gl
