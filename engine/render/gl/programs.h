/// Shaders compiled for the graphics card.
#pragma once

#include <epoxy/gl.h>

#include <unordered_map>

#include "engine/render/shader.h"

namespace glint::gl {

struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
};

struct Program {
    GLuint id = 0;  ///< 0 when it did not compile, which was logged once.
    std::vector<Uniform> uniforms;
};

class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    ~Programs();

    /// Compiles at first use.
    const Program& For(const ShaderPtr& shader);

private:
    std::unordered_map<ShaderPtr, Program> _programs;
};

}  // namespace glint::gl
