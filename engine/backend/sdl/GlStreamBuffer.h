#pragma once

#include <cstddef>

namespace engine::sdl {

// GL buffers written anew each frame, draw after draw: each write goes after the frame's earlier
// ones. Frames take turns over a few buffers, each keeping its storage from turn to turn (grown
// only when a frame outgrows it), so an upload neither waits for the draws of the frames before
// nor makes the driver hand out fresh storage each frame. Needs a current GL ES context.
class GlStreamBuffer {
public:
    // The next write starts a new frame's run, in the next buffer; the frame before is fenced.
    void NewFrame();
    // Binds this frame's buffer to `target`, writes `bytes` of `data` to it aligned to `align`
    // bytes, and returns where it went (bytes from the buffer's start).
    std::size_t Write(unsigned target, const void* data, std::size_t bytes, std::size_t align);
    // Deletes the buffers (the context is still current).
    void Release();
    // The context is gone with the buffers: the next write sets them up again.
    void Forget();

private:
    static constexpr int kTurns = 3;  // frames a driver may still be drawing behind the one being built
    struct Storage {
        unsigned buffer = 0;
        std::size_t capacity = 0;
        void* drawn = nullptr;  // fence after the last frame that wrote here
    };
    Storage _turns[kTurns];
    int _turn = 0;
    std::size_t _end = 0;
    bool _fresh = true;
};

}  // namespace engine::sdl
