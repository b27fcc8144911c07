#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

namespace engine::render {

struct WorldFrame;

struct WorldStats {
    int views = 0;
    int drawCalls = 0;
    int passes = 0;  // extra passes that drew, blitted or cleared
    std::size_t triangles = 0;
};

// Draws a world frame into the framebuffer of the frame in progress (the GLES one), or only
// counts it (the null one). The canvas is drawn after, on top.
class WorldBackend {
public:
    virtual ~WorldBackend() = default;
    virtual void Draw(const WorldFrame& frame, glm::ivec2 framebufferSize) = 0;
    virtual WorldStats LastStats() const = 0;
};

}  // namespace engine::render
