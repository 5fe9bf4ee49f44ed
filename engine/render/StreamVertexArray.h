#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace Engine {

// A vertex array over one buffer of float attributes, refilled each time it is drawn: the interface,
// the stains and the effects differ only in their vertex layouts.
class StreamVertexArray {
public:
    struct Attribute {
        uint32_t location;
        int components;  // floats
        size_t offset;   // bytes into a vertex
    };

    StreamVertexArray(size_t stride, std::initializer_list<Attribute> attributes);
    ~StreamVertexArray();
    StreamVertexArray(const StreamVertexArray&) = delete;
    StreamVertexArray& operator=(const StreamVertexArray&) = delete;

    // Binds the array and its buffer, replacing the buffer's contents with `bytes` from `data`.
    void Fill(const void* data, size_t bytes, bool changesEveryFrame);
    void Bind() const;

private:
    uint32_t vao = 0, buffer = 0;
};

}  // namespace Engine
