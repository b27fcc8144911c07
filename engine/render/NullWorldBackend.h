#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/WorldBackend.h"

namespace engine::render {

// The headless world backend: records what each frame would draw, in the order the GLES one
// draws it (per view: passes before the camera, its opaque draws, passes after opaque, its
// blended draws, passes after them), so tests can count draw calls and see their order. A
// blit is one record with the blit material and no mesh.
class NullWorldBackend final : public WorldBackend {
public:
    struct Record {
        int view = 0;
        std::string material;
        int queue = 0;
        std::uint64_t meshId = 0;
        std::size_t triangles = 0;
        bool merged = false;
        std::string pass;    // empty: the camera's own draws
        std::string target;  // empty: the picture
        int instances = 0;   // 0 for a plain draw
    };

    void Draw(const WorldFrame& frame, glm::ivec2 framebufferSize) override;
    WorldStats LastStats() const override { return _stats; }

    const std::vector<Record>& LastDraws() const { return _draws; }
    int Frames() const { return _frames; }

private:
    WorldStats _stats;
    std::vector<Record> _draws;
    int _frames = 0;
};

}  // namespace engine::render
