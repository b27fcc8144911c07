#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PropertyBlock.h"
#include "engine/render/WorldBackend.h"

namespace engine::render {

struct Material;

// The headless world backend: records what each frame would draw, in the order the GLES one
// draws it (per view: passes before the camera, its opaque draws, passes after opaque, its
// blended draws, passes after them), so tests can count draw calls and see their order. A
// blit is one record with the blit material and no mesh. It makes no render textures.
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
        std::string target;  // empty: the picture; a view into a texture gives its draws that name
        int instances = 0;   // 0 for a plain draw
        int firstIndex = 0;  // the run of the mesh's indices drawn (a sub-mesh, or all of them)
        int indexCount = 0;
        // With `recordValues`: the material's switches and the values the shader would read (the
        // renderer's over the material's), so tests see what a unit's copy shows.
        std::vector<std::string> keywords;
        PropertyBlock properties;
        const Material* source = nullptr;  // valid until the next frame is drawn
    };

    void Draw(const WorldFrame& frame, glm::ivec2 framebufferSize) override;
    WorldStats LastStats() const override { return _stats; }

    const std::vector<Record>& LastDraws() const { return _draws; }
    // Off by default: copying every draw's values would cost the headless game's frames.
    bool recordValues = false;
    int Frames() const { return _frames; }

private:
    WorldStats _stats;
    std::vector<Record> _draws;
    int _frames = 0;
};

}  // namespace engine::render
