/*
 * Walks a world frame in drawing order and records each draw instead of issuing it. For every view
 * it visits the passes before the camera, opaque draws, the passes after them, transparent draws
 * and the last passes. Statistics and records are cleared at the start of each call, so they
 * describe the latest frame, while the frame count runs on.
 */
#include "engine/render/NullWorldBackend.h"

#include <algorithm>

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
        const WorldView& view = frame.views[v];
        // Shared by camera draws and pass draws; a null pass means the draw belongs to the view
        // and takes the view's target.
        auto record = [&](const WorldDraw& d, const WorldPass* pass) {
            if (!d.mesh || !d.material || d.mesh->Indices().empty()) return;
            if (d.instances && d.instanceCount <= 0) return;
            const std::size_t copies = d.instances ? static_cast<std::size_t>(d.instanceCount) : 1;
            const int indices = static_cast<int>(d.mesh->Indices().size());
            const int first = std::clamp(d.firstIndex, 0, indices);
            // A negative count means the rest of the mesh, and larger counts are cut to fit. With
            // 36 indices, first 30 and count 12, 6 remain: two triangles, or ten over five
            // instances.
            const int count = d.indexCount < 0 ? indices - first : std::min(d.indexCount, indices - first);
            if (count <= 0) return;
            const std::size_t triangles = static_cast<std::size_t>(count / 3) * copies;
            ++_stats.drawCalls;
            _stats.triangles += triangles;
            _draws.push_back({static_cast<int>(v), d.material->name, d.material->renderQueue, d.mesh->Id(), triangles, d.merged,
                              pass ? pass->name : std::string(), pass ? pass->target : view.target, d.instances ? d.instanceCount : 0});
            _draws.back().firstIndex = first;
            _draws.back().indexCount = count;
            // Copying keywords and properties is optional; the record itself has already been
            // stored.
            if (!recordValues) return;
            Record& r = _draws.back();
            r.keywords = d.material->keywords;
            r.properties = d.material->properties;
            // Layers go from material to renderer to slot, so the later one wins for a shared
            // name.
            if (d.properties)
                for (const auto& [name, value] : d.properties->Values()) r.properties.SetVector(name, value);
            if (d.slotProperties)
                for (const auto& [name, value] : d.slotProperties->Values()) r.properties.SetVector(name, value);
            r.source = d.material;
        };
        auto passes = [&](RenderPassSettings::Event event) {
            if (!view.target.empty()) return;  // a view into a texture runs no passes, as on the GPU
            for (const WorldPass& p : view.passes) {
                if (p.event != event) continue;
                if (p.Draws()) ++_stats.passes;
                // A blit pass is recorded as one draw of two triangles without a mesh, and its
                // draw list is not visited.
                if (!p.blitSource.empty()) {
                    ++_stats.drawCalls;
                    _draws.push_back({static_cast<int>(v), p.blitMaterial ? p.blitMaterial->name : std::string(), 0, 0, 2, false, p.name,
                                      p.target});
                    continue;
                }
                for (const WorldDraw& d : p.draws) record(d, &p);
            }
        };
        passes(RenderPassSettings::Event::BeforeCamera);
        // Splitting by transparency needs two walks over the same list; within each group the
        // view's order is kept.
        for (const WorldDraw& d : view.draws)
            if (d.material && !d.material->Transparent()) record(d, nullptr);
        passes(RenderPassSettings::Event::AfterOpaque);
        for (const WorldDraw& d : view.draws)
            if (d.material && d.material->Transparent()) record(d, nullptr);
        passes(RenderPassSettings::Event::AfterTransparent);
    }
}

}  // namespace engine::render
