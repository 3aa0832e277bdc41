/*
 * Carries out draw calls in OpenGL ES 2. setTarget chooses the framebuffer and viewport that later
 * clears, draws, filters and pixel reads work on. draw turns a batch into GL state and one call:
 * clip, program, uniforms and blending, then the buffers. Textures, meshes and programs have
 * copies on the device, looked up by the revision of their source. GL state carries over from call
 * to call, so the order of steps matters in several places.
 */
#include "engine/graphics/gl/gpu.h"

#include <GLES2/gl2ext.h>

#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/screen.h"

namespace Engine::Gl {
namespace {

void setEnabled(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

void setBlend(Blend blend) {
    // Opaque surfaces hide their back faces and write depth. Blended ones show both sides and
    // leave the depth alone, so that they do not hide blended things drawn later behind them.
    const bool opaque = blend == Blend::Off;
    setEnabled(GL_BLEND, !opaque);
    setEnabled(GL_CULL_FACE, opaque);
    glDepthMask(opaque);
    // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour's factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

/// The cofactor matrix turns normals as the inverse transpose does, but survives a scale of zero.
glm::mat3 normalMatrix(const glm::mat3& m) {
    // Flattening z to 0 still leaves the third column as (0, 0, 1), where an inverse would not
    // exist.
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

void setPlacement(const Program& program, const Matrix4& toWorld, const Matrix4& toClip, const Lighting& lighting) {
    const glm::mat3 basis(toWorld);
    // A mirroring matrix reverses the winding of triangles, so the front face is swapped to keep
    // culling right. It also turns the sign of the cofactors, which the factor -1 below undoes.
    const bool mirrored = glm::determinant(basis) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, glm::value_ptr(toClip));
    // GL gives -1 for a uniform the program does not use; such a shader needs no lighting.
    if (program.normalToWorld < 0) return;

    const glm::mat3 normalToWorld = normalMatrix(basis) * (mirrored ? -1.0f : 1.0f);
    glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, glm::value_ptr(normalToWorld));
    glUniform3f(program.toLight, -lighting.direction.x, -lighting.direction.y, -lighting.direction.z);
    glUniform3f(program.lightColor, lighting.color.r, lighting.color.g, lighting.color.b);
    glUniform3f(program.ambientColor, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
}

void setNumbers(const Program::Parameter& parameter, Vector4 value) {
    switch (parameter.type) {
        case GL_FLOAT: return glUniform1f(parameter.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(parameter.location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(parameter.location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(parameter.location, value.x, value.y, value.z, value.w);
        default: return;
    }
}

template <class T>
void fillBuffer(GLenum kind, GLuint buffer, std::span<const T> items, GLenum usage) {
    // The buffer stays bound, and bindGeometry relies on that for streamed batches.
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

const char* driverText(GLenum name) {
    return reinterpret_cast<const char*>(glGetString(name));
}

}  // namespace

GraphicsFacts Gpu::facts() const {
    GraphicsFacts facts{.name = driverText(GL_RENDERER),
                        .vendor = driverText(GL_VENDOR),
                        .version = driverText(GL_VERSION),
                        .shaderLevel = 20,
                        .npotSupport = "Restricted",
                        .renderTargetCount = 1,
                        .supportsImageEffects = true};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    return facts;
}

void Gpu::setTarget(const RenderTexture* target) {
    viewport_ = {0, 0, target ? target->width() : Screen::width(), target ? target->height() : Screen::height()};
    glViewport(0, 0, viewport_.width, viewport_.height);
    if (!target) return glBindFramebuffer(GL_FRAMEBUFFER, 0);

    TextureCopy& copy = copyOf(*target);
    if (copy.framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, *copy.framebuffer);

    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    if (target->hasDepth()) {
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depth.emplace());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24_OES, viewport_.width, viewport_.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *copy.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("The driver cannot draw into a texture of {} by {} pixels", viewport_.width, viewport_.height);
    // Fresh texture storage holds undefined pixels, so a new target is cleared once.
    clearColor({0, 0, 0, 0});
    clearDepth();
}

void Gpu::clearColor(Color color) {
    // glClear keeps to the scissor box, which a clipped draw may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::clearDepth() {
    glDisable(GL_SCISSOR_TEST);
    // glClear also obeys the depth mask, which blended draws turn off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::draw(const Batch& batch, const View& view) {
    const Matrix4 toClip = view.worldToClip * batch.toWorld;
    if (batch.indices.empty() || !setClip(batch.clip, toClip)) return;

    const Material& material = batch.materialOrDefault();
    const Program& program = programOf(*material.shader());
    glUseProgram(program.name);
    setPlacement(program, batch.toWorld, toClip, view.lighting);
    setParameters(program, material, batch.texture);
    setBlend(material.shader()->blend());
    setEnabled(GL_DEPTH_TEST, view.depthTest);
    glDepthFunc(GL_LEQUAL);

    const void* firstIndex = bindGeometry(batch);
    glDrawElements(batch.lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   firstIndex);
}

void Gpu::filter(const Material& material) {
    if (!filterSource_ || filterSource_->width() != viewport_.width || filterSource_->height() != viewport_.height)
        filterSource_ = makeAsset<RenderTexture>(viewport_.width, viewport_.height, false);

    // A copy may not have channels that its source lacks, and a window often has no alpha.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    // The picture is copied first because GL leaves the result undefined when a texture is sampled
    // while being drawn into.
    glBindTexture(GL_TEXTURE_2D, copyOf(*filterSource_).name);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, alphaBits > 0 ? GL_RGBA : GL_RGB, 0, 0, viewport_.width, viewport_.height, 0);

    // Scaling the 3 by 3 part leaves w at 1; Matrix4(2) would double w as well and cancel itself
    // out.
    Batch cover = Batch::of(*Mesh::primitive("quad"), 0, &material, Matrix4(glm::mat3(2)));
    cover.texture = filterSource_.get();
    draw(cover, {.depthTest = false});
}

Bitmap Gpu::readPixels() const {
    Bitmap picture(viewport_.width, viewport_.height);
    glReadPixels(0, 0, viewport_.width, viewport_.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    return picture;
}

void Gpu::dropOrphans() {
    textures_.dropOrphans();
    meshes_.dropOrphans();
    programs_.dropOrphans();
}

Gpu::TextureCopy& Gpu::copyOf(const Texture& texture) {
    return textures_.get(texture.revision(), [&](const TextureCopy& copy) {
        const auto pixels = texture.source().pixels();
        glBindTexture(GL_TEXTURE_2D, copy.name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.empty() ? nullptr : pixels.data());
        // ES 2 samples sizes that are not powers of two only with clamped edges and no mipmaps;
        // otherwise they read as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    });
}

const Program& Gpu::programOf(const Shader& shader) {
    const auto& program = programs_.get(shader.revision(), [&](std::unique_ptr<Program>& fresh) {
        try {
            fresh = std::make_unique<Program>(shader);
        } catch (const Error& error) {
            // A broken placeholder throws, for falling back on itself would never end. For other
            // shaders the pointer stays empty and the placeholder is used.
            if (&shader == Shader::placeholder().get()) throw;
            Log::error(error.what());
        }
    });
    return program ? *program : programOf(*Shader::placeholder());
}

/// Returns where the batch's indices start in the bound buffer.
const void* Gpu::bindGeometry(const Batch& batch) {
    std::uintptr_t offset = 0;
    if (const Mesh* mesh = batch.mesh) {
        const Buffers& buffers = meshes_.get(mesh->revision(), [&](const Buffers& fresh) {
            fillBuffer(GL_ARRAY_BUFFER, fresh.vertices, mesh->vertices(), GL_STATIC_DRAW);
            fillBuffer(GL_ELEMENT_ARRAY_BUFFER, fresh.indices, mesh->indices(), GL_STATIC_DRAW);
        });
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
        // The device holds the indices of the whole mesh, so the batch's have to be a stretch of
        // them: starting at index 300 gives 300 * 4 = 1200 bytes.
        offset = static_cast<std::uintptr_t>(batch.indices.data() - mesh->indices().data()) * sizeof(std::uint32_t);
    } else {
        fillBuffer(GL_ARRAY_BUFFER, stream_.vertices, batch.vertices, GL_STREAM_DRAW);
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, stream_.indices, batch.indices, GL_STREAM_DRAW);
    }
    // Follows the binding, because vertex attributes take the array buffer bound at that moment.
    Program::describeVertices();
    return reinterpret_cast<const void*>(offset);
}

void Gpu::setParameters(const Program& program, const Material& material, const Texture* mainTexture) {
    static const std::int32_t mainTextureId = Shader::propertyId("_MainTex");
    GLint unit = 0;
    for (const Program::Parameter& parameter : program.parameters) {
        if (parameter.type != GL_SAMPLER_2D) {
            setNumbers(parameter, material.getVector(parameter.property));
            continue;
        }
        // The batch's texture replaces just the main one; then comes the material's, then white,
        // so that the sampler has something to read.
        const Texture* texture = parameter.property == mainTextureId ? mainTexture : nullptr;
        if (!texture) texture = material.getTexture(parameter.property).get();
        if (!texture) texture = Texture::white().get();

        // The unit is chosen before copyOf, which may bind the texture to upload it and would
        // otherwise displace the one on the unit before.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, copyOf(*texture).name);
        glUniform1i(parameter.location, unit++);
        glUniform2f(parameter.texelSizeLocation, 1 / static_cast<float>(texture->width()),
                    1 / static_cast<float>(texture->height()));
    }
}

/// False when the clip leaves nothing to draw.
bool Gpu::setClip(const std::optional<Rect>& clip, const Matrix4& toClip) const {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return true;
    // Without this a negative size would pass, as the corners are put in order below.
    if (clip->width <= 0 || clip->height <= 0) return false;

    const glm::vec2 size(viewport_.width, viewport_.height);
    // Low and high start at opposite ends and close in on the box around the four corners, since a
    // turned rectangle can have its extremes at any of them.
    glm::vec2 low = size, high(0);
    for (const float x : {clip->x, clip->x + clip->width}) {
        for (const float y : {clip->y, clip->y + clip->height}) {
            const glm::vec4 corner = toClip * glm::vec4(x, y, 0, 1);
            // From clip space to pixels: in a viewport 800 wide, an x of 0 becomes (0 + 1) * 0.5 *
            // 800 = 400.
            const glm::vec2 pixel = glm::round((glm::vec2(corner) / corner.w + 1.0f) * 0.5f * size);
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
    }
    // Cut to the viewport; with the test that follows, this keeps the size from being negative,
    // which glScissor rejects.
    const glm::ivec2 from(glm::max(low, 0.0f)), to(glm::min(high, size));
    if (to.x <= from.x || to.y <= from.y) return false;
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    return true;
}

}  // namespace Engine::Gl
