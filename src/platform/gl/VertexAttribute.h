// Points a program's vertex attribute at float fields of the interleaved vertices in the bound
// array buffer; the mesh and the UI vertex layouts are both described this way.
#pragma once

#include <GLES3/gl3.h>
#include <cstddef>

namespace platform::gl {

inline void FloatAttribute(GLuint location, GLint components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace platform::gl
