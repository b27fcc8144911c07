#include "engine/backend/sdl/GlStreamBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::sdl {

std::size_t GlStreamBuffer::Write(unsigned target, const void* data, std::size_t bytes, std::size_t align) {
    std::size_t at = _fresh ? 0 : (_end + align - 1) / align * align;
    if (at + bytes > _capacity) {
        // Fresh storage; the draws already made keep reading the old one.
        _capacity = std::max<std::size_t>({bytes, _capacity * 2, 4096});
        glBufferData(target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
        at = 0;
    } else if (_fresh) {
        glBufferData(target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    _fresh = false;
    if (bytes > 0) glBufferSubData(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes), data);
    _end = at + bytes;
    return at;
}

void GlStreamBuffer::Forget() {
    _capacity = 0;
    _end = 0;
    _fresh = true;
}

}  // namespace engine::sdl
