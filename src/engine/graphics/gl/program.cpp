/*
 * Compiles a shader's fragment code behind a fixed prelude, links it with the one vertex stage all
 * shaders share, and records where its uniforms live. The constructor attaches both stages, fixes
 * the attribute slots, links, and then looks up the uniforms. The names in the GLSL text, in
 * `kAttributes` and in `findUniforms` must agree, because GL matches them as strings.
 */
#include "engine/graphics/gl/program.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/error.h"
#include "engine/graphics/vertex.h"

namespace Engine::Gl {
namespace {

// Light is worked out per vertex. With the defaults of `Lighting`, 0.45 ambient and 0.65 sun, a
// normal pointing straight at the light gives 1.1, and one facing away is held at 0.45 by `max`.
// The normal is normalized after its transform, but `uToLight` is used at the length it is given.
constexpr const char* kVertexStage = R"(
attribute vec3 aPosition, aNormal;
attribute vec4 aColor;
attribute vec2 aUv0, aUv1, aUv2, aUv3;
uniform mat4 uToClip;
uniform mat3 uNormalToWorld;
uniform vec3 uToLight, uLightColor, uAmbientColor;
varying vec4 vColor;
varying vec3 vLight;
varying vec2 vUv0, vUv1, vUv2, vUv3;
void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vLight = uAmbientColor + uLightColor * max(dot(normalize(uNormalToWorld * aNormal), uToLight), 0.0);
    vColor = aColor;
    vUv0 = aUv0; vUv1 = aUv1; vUv2 = aUv2; vUv3 = aUv3;
})";

// Medium precision cannot address a texel of a large font texture.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 vColor;
varying vec3 vLight;
varying vec2 vUv0, vUv1, vUv2, vUv3;
uniform sampler2D _MainTex;
uniform vec4 _Color;
vec4 baseColor() { return texture2D(_MainTex, vUv0) * vColor * _Color; }
#line 1
)";

constexpr std::string_view kTexelSizeSuffix = "_TexelSize";

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

// The position in this table is the attribute's slot in every program, which is why
// `describeVertices` needs no particular program.
constexpr std::array<Attribute, 7> kAttributes{{
    {"aPosition", 3, GL_FLOAT, offsetof(Vertex, position)},
    {"aNormal", 3, GL_FLOAT, offsetof(Vertex, normal)},
    {"aColor", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"aUv0", 2, GL_FLOAT, offsetof(Vertex, uv0)},
    {"aUv1", 2, GL_FLOAT, offsetof(Vertex, uv1)},
    {"aUv2", 2, GL_FLOAT, offsetof(Vertex, uv2)},
    {"aUv3", 2, GL_FLOAT, offsetof(Vertex, uv3)},
}};

using InfoLog = std::array<char, 1024>;

/// Returns the compiler's complaints; none when it succeeded.
std::string attachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);

    GLint compiled = GL_FALSE;
    // Zeroed, so a stage that compiles returns an empty string.
    InfoLog log{};
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
    glAttachShader(program, stage);
    // GL only marks an attached stage for deletion; it lives on until the program that holds it is
    // deleted.
    glDeleteShader(stage);
    return log.data();
}

}  // namespace

Program::Program(const Shader& shader) : name(glCreateProgram()) {
    std::string complaints = attachStage(name, GL_VERTEX_SHADER, kVertexStage);
    // The prelude comes first so that the shader's code can call `baseColor()`. Its closing
    // `#line` restarts the numbering, so messages count lines in the shader's own code.
    complaints += attachStage(name, GL_FRAGMENT_SHADER, kFragmentPrelude + shader.code());
    // Slots bound by name take effect at the next link, so this has to come before
    // `glLinkProgram`.
    for (GLuint slot = 0; slot < kAttributes.size(); ++slot) glBindAttribLocation(name, slot, kAttributes[slot].name);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted by hand, after its log has been read.
        glDeleteProgram(name);
        throw Error("Shader \"{}\" does not compile: {}", shader.name(), complaints.empty() ? log.data() : complaints);
    }
    findUniforms();
}

void Program::findUniforms() {
    toClip = glGetUniformLocation(name, "uToClip");
    normalToWorld = glGetUniformLocation(name, "uNormalToWorld");
    toLight = glGetUniformLocation(name, "uToLight");
    lightColor = glGetUniformLocation(name, "uLightColor");
    ambientColor = glGetUniformLocation(name, "uAmbientColor");

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> buffer{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, static_cast<GLuint>(index), buffer.size(), nullptr, &size, &type, buffer.data());
        const std::string uniform = buffer.data();
        // A leading underscore marks a material's value; the `u` names are set by the renderer.
        // `_MainTex` and `_MainTex_TexelSize` together give one parameter, since the second is
        // looked up as the first one's companion.
        if (!uniform.starts_with('_') || uniform.ends_with(kTexelSizeSuffix)) continue;
        parameters.push_back({Shader::propertyId(uniform), type, glGetUniformLocation(name, uniform.c_str()),
                              glGetUniformLocation(name, (uniform + std::string(kTexelSizeSuffix)).c_str())});
    }
}

void Program::describeVertices() {
    for (GLuint slot = 0; slot < kAttributes.size(); ++slot) {
        const Attribute& attribute = kAttributes[slot];
        glEnableVertexAttribArray(slot);
        // GL remembers the buffer bound at this call, and the offset counts from its start.
        // Anything but floats is normalized, so a colour byte of 255 arrives as 1.0.
        glVertexAttribPointer(slot, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

}  // namespace Engine::Gl
