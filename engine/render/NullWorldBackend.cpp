#include "engine/render/NullWorldBackend.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldFrame.h"

namespace engine::render {

void NullWorldBackend::Draw(const WorldFrame& frame, glm::ivec2) {
    _stats = {};
    _draws.clear();
    ++_frames;
    for (std::size_t v = 0; v < frame.views.size(); ++v) {
        ++_stats.views;
        for (const WorldDraw& d : frame.views[v].draws) {
            if (!d.mesh || !d.material || d.mesh->Indices().empty()) continue;
            if (d.instances && d.instanceCount <= 0) continue;
            const std::size_t copies = d.instances ? static_cast<std::size_t>(d.instanceCount) : 1;
            ++_stats.drawCalls;
            _stats.triangles += d.mesh->TriangleCount() * copies;
            _draws.push_back({static_cast<int>(v), d.material->name, d.material->renderQueue, d.mesh->Id(),
                              d.mesh->TriangleCount() * copies, d.merged, d.instances ? d.instanceCount : 0});
        }
    }
}

}  // namespace engine::render
