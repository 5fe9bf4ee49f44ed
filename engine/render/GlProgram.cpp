/*
 * Builds a GL program from a header, defines and two stage sources, and sets its uniforms by name.
 * The constructor does all the building: Link compiles and joins the stages, and a failure is
 * logged and replaced by the placeholder. Locations are cached when first asked for, which holds
 * because the program is not relinked afterwards. Use must come before Set, as glUniform writes to
 * the program in use.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

namespace {

// Returns 0 after a failed compile, with the shader already deleted. Messages are appended to
// `log`, so the errors of both stages can stand in it.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof(buffer) - 1, nullptr, buffer);
        log += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + std::string(buffer);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, const std::string& header, const std::string& defines,
                     const char* vertex, const char* fragment, const char* sharedVertex)
    : label(std::move(name)) {
    std::string log;
    program = Link(header, defines + sharedVertex + vertex, defines + fragment, log);
    // Stays false even when the placeholder links, so ok() tells whether the requested shader was
    // built.
    built = program != 0;
    if (!built) {
        Log::Error("Shader " + label + " failed to build, drawing it magenta: " + log);
        std::string ignored;
        // The caller's defines are left out, so an error in them cannot fail the placeholder too.
        program = Link(header, std::string(ShaderSources::instanceVertex) + ShaderSources::placeholderVertex,
                       ShaderSources::placeholderFragment, ignored);
    }
}

GlProgram::~GlProgram() {
    if (program) {
        glDeleteProgram(program);
    }
}

GLuint GlProgram::Link(const std::string& header, const std::string& vertex, const std::string& fragment,
                       std::string& log) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, header + vertex, log);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, header + fragment, log);
    // Checked only after both compiles, so one log covers both stages; glDeleteShader ignores a 0.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    GLuint linked = glCreateProgram();
    glAttachShader(linked, vs);
    glAttachShader(linked, fs);
    glLinkProgram(linked);
    // Still attached, the shaders are only marked here and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(linked, sizeof(buffer) - 1, nullptr, buffer);
        log += "link: " + std::string(buffer);
        glDeleteProgram(linked);
        return 0;
    }
    return linked;
}

void GlProgram::Use() const {
    glUseProgram(program);
}

int GlProgram::Location(const char* uniform) {
    auto found = locations.find(std::string_view(uniform));
    if (found != locations.end()) {
        return found->second;
    }
    // A name the program lacks gives -1, which is cached too; glUniform ignores -1, so setting it
    // does nothing.
    const int location = glGetUniformLocation(program, uniform);
    locations.emplace(uniform, location);
    return location;
}

void GlProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
void GlProgram::Set(const char* uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    // No transpose: glm stores matrices by column, as GL reads them.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Engine
