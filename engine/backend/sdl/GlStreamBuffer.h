#pragma once

#include <cstddef>

namespace engine::sdl {

// A GL buffer written anew each frame, draw after draw: each write goes after the frame's
// earlier ones, and the storage keeps its size from frame to frame (orphaned at a frame's first
// write, grown only when a frame outgrows it), so the uploads neither wait for draws still
// reading the buffer nor allocate each frame. Needs a current GL ES context.
class GlStreamBuffer {
public:
    // The next write starts a new frame's run.
    void NewFrame() { _fresh = true; }
    // Writes `bytes` of `data` to the buffer bound to `target`, aligned to `align` bytes, and
    // returns where it went (bytes from the buffer's start).
    std::size_t Write(unsigned target, const void* data, std::size_t bytes, std::size_t align);
    // The buffer was deleted: the next write sets up its storage again.
    void Forget();

private:
    std::size_t _capacity = 0;
    std::size_t _end = 0;
    bool _fresh = true;
};

}  // namespace engine::sdl
