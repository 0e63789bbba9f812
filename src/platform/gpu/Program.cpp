/*
 * Compiles a vertex and a fragment shader and links them into one GL program, which use and
 * uniform then work on. The constructor either finishes with a linked program or throws with the
 * log; without a GL context it returns early and leaves the program empty.
 */
#include "platform/gpu/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace gpu {

namespace {

using Log = std::array<char, 2048>;

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // The version directive must come before the rest of the source, so sources are passed in
    // without one.
    const std::array texts{"#version 300 es\n", source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    Log log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives until it is detached or the
    // program goes. Doing this before the check below means that a failed compile leaves no shader
    // behind: the throw destroys the program's handle.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : _program(Handle::Kind::Program) {
    if (!_program) return;
    attach(_program, GL_VERTEX_SHADER, vertexSource);
    attach(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);

    // The shaders' syntax trees are freed only once they are detached.
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(_program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders)
        glDetachShader(_program, shader);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked) return;
    Log log{};
    glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

void Program::use() const {
    glUseProgram(_program);
}

int Program::uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

}  // namespace gpu
