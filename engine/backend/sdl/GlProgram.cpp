/*
 * Turns a pair of shader sources into a linked GL program, logging the driver's message when a
 * step fails. No GL object is left behind on failure, and the caller owns the program returned on
 * success.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <GLES3/gl3.h>

#include "engine/log/Log.h"

namespace engine::sdl {
namespace {

GLuint Compile(GLenum type, const std::string& source, const char* shaderName) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Holds at most 1023 characters of the driver's message; GL cuts the rest and ends it with
        // a null.
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log::Error(std::string("RENDER :: ") + shaderName + " does not compile: " + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned GlProgram::Link(const std::string& vertexSource, const std::string& fragmentSource, const char* shaderName,
                         const char* programName) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, shaderName);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, shaderName);
    // Both stages are compiled before this test, so errors in both are logged in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion, so it lives until the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        log::Error(std::string("RENDER :: ") + programName + " does not link: " + info);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine::sdl
