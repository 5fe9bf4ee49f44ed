/*
 * Owns one vertex array object and one vertex buffer: the layout is fixed at construction, while
 * Fill swaps the whole buffer contents. Fill leaves both bound, so a draw call can follow
 * directly. A current GL context is needed from construction to destruction.
 */
#include "engine/render/StreamVertexArray.h"

#include <epoxy/gl.h>

namespace Engine {

StreamVertexArray::StreamVertexArray(size_t stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    // glVertexAttribPointer captures the buffer bound here, so this binding has to precede the
    // loop.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<void*>(attribute.offset));
    }
    glBindVertexArray(0);
}

StreamVertexArray::~StreamVertexArray() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vao);
}

void StreamVertexArray::Fill(const void* data, size_t bytes, bool changesEveryFrame) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data,
                 changesEveryFrame ? GL_STREAM_DRAW : GL_DYNAMIC_DRAW);
}

void StreamVertexArray::Bind() const {
    glBindVertexArray(vao);
    // The GL_ARRAY_BUFFER binding is not stored in the vertex array, so glBufferData in Fill
    // depends on this line.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

}  // namespace Engine
