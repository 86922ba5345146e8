/*
 * Turns a shader's two sources into a linked program with a list of its active uniforms, once for
 * each shader pointer. A failure is logged and remembered as a program with id 0, so a broken
 * shader is neither compiled nor logged again. Programs are deleted only together with the whole
 * cache, while the GL context must still be current.
 */
#include "engine/render/gl/programs.h"

#include <fmt/format.h>

#include "engine/host/log.h"

namespace glint::gl {
namespace {

constexpr int LONGEST_MESSAGE = 4096, LONGEST_NAME = 128;

/// Returns the compiler's complaints, if any.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    char message[LONGEST_MESSAGE] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // Attached even when it did not compile: linking then fails, and Compile reports the trouble
    // there.
    glAttachShader(program, shader);
    // Only marks the shader for deletion. GL keeps it while it is attached, and frees it with the
    // program.
    glDeleteShader(shader);
    return message;
}

std::vector<Uniform> ListUniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<Uniform> uniforms;
    for (GLint i = 0; i < count; ++i) {
        char name[LONGEST_NAME];
        GLint length;
        GLenum type;
        // An array is listed once, with "[0]" after its name.
        glGetActiveUniform(program, i, sizeof name, nullptr, &length, &type, name);
        uniforms.push_back({name, glGetUniformLocation(program, name), type});
    }
    return uniforms;
}

Program Compile(const Shader& shader) {
    const GLuint id = glCreateProgram();
    std::string complaints = Attach(id, GL_VERTEX_SHADER, shader.vertexSource);
    complaints += Attach(id, GL_FRAGMENT_SHADER, shader.fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return {id, ListUniforms(id)};

    char message[LONGEST_MESSAGE] = "";
    glGetProgramInfoLog(id, sizeof message, nullptr, message);
    glDeleteProgram(id);
    // The linker's message counts only when both stages compiled without complaint; otherwise it
    // merely follows from theirs.
    if (complaints.empty()) complaints = message;
    for (std::size_t i = 0; i < shader.files.size(); ++i) complaints += fmt::format(" [{}: {}]", i, shader.files[i]);
    Log::Error("The shader \"{}\" does not compile: {}", shader.name, complaints);
    return {};
}

}  // namespace

Programs::~Programs() {
    for (const auto& [shader, program] : _programs) glDeleteProgram(program.id);
}

const Program& Programs::For(const ShaderPtr& shader) {
    const auto [entry, isNew] = _programs.try_emplace(shader);
    if (isNew) entry->second = Compile(*shader);
    // The reference outlasts later insertions, as an unordered_map does not move its elements when
    // it grows.
    return entry->second;
}

}  // namespace glint::gl
