#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "engine/graphics/shader.h"

namespace Engine::Gl {

/// A shader compiled and linked with the common vertex stage.
class Program {
public:
    /// A uniform that takes its value from the material.
    struct Parameter {
        std::int32_t property;
        GLenum type;
        GLint location;
        GLint texelSizeLocation;  // of a sampler's companion `<name>_TexelSize`, or -1
    };

    /// Throws with the compiler's message.
    explicit Program(const Shader& shader);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    /// Points the vertex stage's inputs at the `Vertex` array in the bound buffer.
    static void describeVertices();

    GLuint name = 0;
    GLint toClip = -1, normalToWorld = -1, toLight = -1, lightColor = -1, ambientColor = -1;
    std::vector<Parameter> parameters;

private:
    void findUniforms();
};

}  // namespace Engine::Gl
