// A linked GLSL ES 3.00 program built from a vertex and a fragment source. Callers look their
// uniform locations up once, when they make the program, not per draw.
#pragma once

#include <GLES3/gl3.h>
#include <string>

namespace platform::gl {

class ShaderProgram {
public:
    // Throws std::runtime_error naming `name` and the compiler's first complaint when a stage
    // does not compile or the program does not link.
    ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the program does not have (the driver may drop unused ones).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace platform::gl
