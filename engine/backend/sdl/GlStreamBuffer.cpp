#include "engine/backend/sdl/GlStreamBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace engine::sdl {

void GlStreamBuffer::NewFrame() {
    Storage& last = _turns[_turn];
    if (!_fresh && last.buffer) {
        if (last.drawn) glDeleteSync(static_cast<GLsync>(last.drawn));
        last.drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    _fresh = true;
}

std::size_t GlStreamBuffer::Write(unsigned target, const void* data, std::size_t bytes, std::size_t align) {
    if (_fresh) {
        _turn = (_turn + 1) % kTurns;
        // Writes go in unsynchronised: the frame that last drew from this buffer must be done
        // (waited for a second at most, so a lost GPU never stalls the game for good).
        if (Storage& next = _turns[_turn]; next.drawn) {
            glClientWaitSync(static_cast<GLsync>(next.drawn), GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
            glDeleteSync(static_cast<GLsync>(next.drawn));
            next.drawn = nullptr;
        }
    }
    Storage& s = _turns[_turn];
    if (!s.buffer) glGenBuffers(1, &s.buffer);
    glBindBuffer(target, s.buffer);
    std::size_t at = _fresh ? 0 : (_end + align - 1) / align * align;
    if (at + bytes > s.capacity) {
        // Fresh storage; the draws already made keep reading the old one.
        s.capacity = std::max<std::size_t>({bytes, s.capacity * 2, 4096});
        glBufferData(target, static_cast<GLsizeiptr>(s.capacity), nullptr, GL_STREAM_DRAW);
        at = 0;
    }
    _fresh = false;
    if (bytes > 0) {
        void* to = glMapBufferRange(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes),
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
        if (to) {
            std::memcpy(to, data, bytes);
            glUnmapBuffer(target);
        } else {
            glBufferSubData(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes), data);
        }
    }
    _end = at + bytes;
    return at;
}

void GlStreamBuffer::Release() {
    for (Storage& s : _turns) {
        if (s.drawn) glDeleteSync(static_cast<GLsync>(s.drawn));
        if (s.buffer) glDeleteBuffers(1, &s.buffer);
    }
    Forget();
}

void GlStreamBuffer::Forget() {
    for (Storage& s : _turns) s = {};
    _turn = 0;
    _end = 0;
    _fresh = true;
}

}  // namespace engine::sdl
