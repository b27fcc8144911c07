/*
 * Builds the list of draws, passes and lights for every camera of a world and hands it to a
 * backend. Build reads the lights once, then for each camera has Select gather and sort the
 * visible meshes, AddParticleDraws append the particles, and ResolvePass do the same selection for
 * each extra pass. The frame, the placements and the particle meshes are members reused from frame
 * to frame. The frame holds pointers into the world, its cameras and these members, so none of
 * them may change between Build and the backend's Draw.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <array>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera3D.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/Light3D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/scene/Transform.h"

namespace engine::render {
namespace {

// Layers outside 0..31 are on no mask, and the range test also keeps the shift defined. Mask 5 has
// layers 0 and 2.
bool OnMask(unsigned mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

}  // namespace

// A block that lacks the name falls through to the next. Select keeps a renderer's properties when
// it replaces the material, so a "_Color" set on the renderer still beats the replacement's.
const glm::vec4* DrawValue(const WorldDraw& draw, std::string_view name) {
    if (draw.slotProperties)
        if (const glm::vec4* v = draw.slotProperties->Find(name)) return v;
    if (draw.properties)
        if (const glm::vec4* v = draw.properties->Find(name)) return v;
    return draw.material ? draw.material->properties.Find(name) : nullptr;
}

// A conservative test: a box near a corner of the view may pass although it lies outside, but one
// that touches the view is not rejected. Empty bounds are never visible.
bool WorldRenderer::Visible(const glm::mat4& m, const Bounds& b) {
    if (b.Empty()) return false;
    // The six clip planes (Gribb-Hartmann); the box is out when all corners are behind one.
    const glm::mat4 t = glm::transpose(m);
    // glm stores columns, so the transpose makes t[0]..t[3] the rows that the planes are sums and
    // differences of.
    const std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (const glm::vec4& p : planes) {
        // Only the corner farthest along the plane's normal is tested; if it is behind, so are the
        // other seven. For plane (1, 0, 0, 1) and a box from x = -5 to -2, that gives -2 + 1 = -1,
        // so the box is out.
        const glm::vec3 positive{p.x >= 0.f ? b.max.x : b.min.x, p.y >= 0.f ? b.max.y : b.min.y, p.z >= 0.f ? b.max.z : b.min.z};
        if (glm::dot(glm::vec3(p), positive) + p.w < 0.f) return false;
    }
    return true;
}

// The result is the member frame, overwritten by the next call.
const WorldFrame& WorldRenderer::Build(RenderWorld& world, glm::vec2 screenSize, float time) {
    world.SetScreenSize(screenSize);
    // Crowds that are only worth computing when drawn fill their matrices now.
    for (std::size_t i = 0; i < world.InstancedRenderers().size(); ++i) world.InstancedRenderers()[i]->PrepareDraw();
    _frame.globals = &world.Globals();
    _frame.time = time;
    // Emptied each frame so that every renderer's matrix and bounds are worked out once and shared
    // by all views and passes. Kept entries would leave moving objects where they were, since
    // Select checks only the renderer pointer.
    _placements.assign(world.DynamicRenderers().size(), Placement{});

    // Lights.
    Color ambient{0.f, 0.f, 0.f, 1.f};
    bool directional = false;
    // Reset to black because the frame is reused; without it a removed directional light would go
    // on shining.
    _frame.lightColor = {0.f, 0.f, 0.f, 1.f};
    for (const Light3D* light : world.Lights()) {
        const Color c{light->color.r * light->intensity, light->color.g * light->intensity, light->color.b * light->intensity, 1.f};
        if (light->kind == Light3D::Kind::Ambient) {
            // Ambient lights add up, with no upper limit: 0.2 at intensity 1 and 0.3 at intensity
            // 0.5 give 0.35.
            ambient = {ambient.r + c.r, ambient.g + c.g, ambient.b + c.b, 1.f};
        } else if (light->kind == Light3D::Kind::Directional && !directional) {
            // Only the first directional light counts; later ones are ignored.
            directional = true;
            _frame.lightColor = c;
            _frame.lightDirection = glm::normalize(light->GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f));
        }
    }
    _frame.ambient = ambient;

    world.StaticBatches();  // rebuilt once, before any view selects from them
    const auto cameras = world.Cameras();
    // Reset per frame, not per view: quads face one camera, and the draws of earlier views still
    // point at their meshes.
    _particleMeshesUsed = 0;
    // Views keep their storage and last frame's values, so every field has to be assigned again
    // below.
    _frame.views.resize(cameras.size());
    if (_featurePasses.size() < cameras.size()) _featurePasses.resize(cameras.size());
    for (std::size_t ci = 0; ci < cameras.size(); ++ci) {
        const Camera3D& camera = *cameras[ci];
        WorldView& view = _frame.views[ci];
        view.view = camera.ViewMatrix();
        view.projection = camera.ProjectionMatrix(camera.Aspect(screenSize));
        view.cameraPosition = camera.Position();
        view.cameraForward = camera.Forward();
        view.viewport = camera.viewport;
        view.target = camera.RendersToTexture() ? camera.targetTexture : std::string();
        // Clamped so that a texture target is never empty or larger than 4096 a side.
        view.targetSize = camera.RendersToTexture() ? glm::clamp(camera.targetSize, glm::ivec2(1), glm::ivec2(4096)) : glm::ivec2(0);
        view.clear = camera.clear;
        view.background = camera.background;
        view.draws.clear();
        const glm::mat4 viewProjection = view.projection * view.view;
        Selection all;
        all.layerMask = camera.cullingMask;
        Select(world, viewProjection, view.cameraPosition, view.cameraForward, all, _placements, view.draws);
        if (!world.ParticleSystems().empty()) {
            AddParticleDraws(world, camera.cullingMask, view);
            // Select has already sorted the meshes; the particles were appended at the end and
            // need a second sort to fall into their queues.
            SortDraws(view.draws);
        }

        // The camera's own passes, then those its features make for this frame.
        std::vector<RenderPassSettings>& made = _featurePasses[ci];
        made.clear();
        if (!camera.features.empty()) {
            const RenderFeatureContext context{camera, screenSize, camera.Aspect(screenSize), view.view, view.projection};
            for (const auto& feature : camera.features) {
                if (!feature) continue;
                // Called every frame ahead of AddRenderPasses, so a feature can rely on its own
                // set-up there.
                feature->EnsureCreated(context);
                feature->AddRenderPasses(context, made);
            }
        }
        // All features have run by now. ResolvePass keeps pointers to the globals inside these
        // settings, so the list must not grow afterwards.
        view.passes.resize(camera.passes.size() + made.size());
        for (std::size_t pi = 0; pi < view.passes.size(); ++pi) {
            // With two camera passes and one made by a feature, index 2 reads made[0].
            const RenderPassSettings& settings = pi < camera.passes.size() ? camera.passes[pi] : made[pi - camera.passes.size()];
            ResolvePass(world, camera, view, settings, _placements, view.passes[pi]);
        }

        // The point lights nearest the camera's view centre on the ground.
        view.pointLights.clear();
        glm::vec3 focus = view.cameraPosition;
        // Follows the view direction down to y = 0: from height 10 with forward.y = -0.5 it goes
        // 20 units. A camera looking level or upwards keeps its own position, which also avoids
        // dividing by almost zero.
        if (view.cameraForward.y < -1e-3f) focus += view.cameraForward * (-view.cameraPosition.y / view.cameraForward.y);
        std::vector<std::pair<float, WorldLight>> points;
        for (const Light3D* light : world.Lights()) {
            // Dark lights are left out so they do not use up one of the limited places.
            if (light->kind != Light3D::Kind::Point || light->intensity <= 0.f) continue;
            const glm::vec3 p = light->GetTransform().Position();
            points.push_back({glm::length(p - focus), {p, light->color, light->intensity, std::max(light->range, 1e-3f)}});
        }
        // Stable, so lights at equal distances keep the world's order.
        std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < points.size() && i < static_cast<std::size_t>(WorldFrame::kMaxPointLights); ++i)
            view.pointLights.push_back(points[i].second);
    }
    return _frame;
}

// Turns a pass's settings into what the backend draws this frame. The WorldPass is reused, so
// every field is written, including those a blit or an empty pass does not need.
void WorldRenderer::ResolvePass(RenderWorld& world, const Camera3D& camera, const WorldView& view, const RenderPassSettings& settings,
                                std::vector<Placement>& placements,
                                WorldPass& pass) {
    pass.name = settings.name;
    pass.event = settings.event;
    pass.target = settings.target;
    pass.targetSize = glm::clamp(settings.targetSize, glm::ivec2(1), glm::ivec2(4096));
    pass.clear = settings.clear;
    pass.clearColor = settings.clearColor;
    // A pass without matrices of its own sees through the camera's.
    pass.view = settings.view.value_or(view.view);
    pass.projection = settings.projection.value_or(view.projection);
    pass.stencil = settings.stencil;
    pass.blitSource = settings.blitSource;
    pass.blitMaterial = nullptr;
    pass.globals = settings.globals.Empty() ? nullptr : &settings.globals;
    pass.globalsAfter = settings.globalsAfter;
    pass.depthOff = settings.depthOff;
    pass.filter = settings.filter;
    pass.repeat = settings.repeat;
    pass.draws.clear();
    const Material* replacement =
        settings.replacementMaterial.empty() ? nullptr : &world.Materials().Get(settings.replacementMaterial);
    if (!settings.blitSource.empty()) {
        pass.blitMaterial = replacement ? replacement : &world.Materials().Get("default");
        // A blit selects no objects, so its draws stay empty.
        return;
    }
    // With no layers there is nothing to select, but the pass may still clear its target.
    if (settings.layerMask == 0) return;
    Selection selection;
    // Through the camera's eyes a pass shows no more than the camera does; with a view of its
    // own (a map from above) it picks by its own mask alone, unless it keeps to what the
    // camera itself sees.
    const bool ownView = settings.view.has_value();
    // With pass mask 6 and camera mask 3, a pass through the camera draws layer 1 only (6 & 3 =
    // 2); one with its own view and no cullWithCamera draws layers 1 and 2.
    selection.layerMask = ownView && !settings.cullWithCamera ? settings.layerMask : settings.layerMask & camera.cullingMask;
    selection.queueMin = settings.queueMin;
    selection.queueMax = settings.queueMax;
    selection.replacement = replacement;
    // cullWithCamera changes only what is culled; distances are still measured from the pass's own
    // eye.
    const glm::mat4 cull = ownView && settings.cullWithCamera ? view.projection * view.view : pass.projection * pass.view;
    // The inverse's last column is the eye's position, and its third is the axis pointing
    // backwards, hence the minus sign for forward.
    const glm::mat4 inverseView = glm::inverse(pass.view);
    const glm::vec3 eye = glm::vec3(inverseView[3]);
    const glm::vec3 forward = -glm::normalize(glm::vec3(inverseView[2]));
    Select(world, cull, eye, forward, selection, placements, pass.draws);
}

void WorldRenderer::Select(RenderWorld& world, const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& forward,
                           const Selection& selection, std::vector<Placement>& placements, std::vector<WorldDraw>& out) {
    out.clear();
    // Depth along the view, not straight distance: a centre at (3, 0, 4) seen from the origin
    // along +Z is 4 away, not 5.
    auto distanceOf = [&](const Bounds& b) { return glm::dot(b.Center() - eye, forward); };
    // Layer and queue are judged on the object's own material, even when the pass replaces it. A
    // null material is refused here, which SortDraws depends on.
    auto wanted = [&](const Material* m, int layer) {
        return m && OnMask(selection.layerMask, layer) && m->renderQueue >= selection.queueMin && m->renderQueue <= selection.queueMax;
    };
    for (const RenderWorld::StaticBatch* batch : world.StaticBatches()) {
        if (!wanted(batch->material, batch->layer) || !Visible(viewProjection, batch->bounds)) continue;
        WorldDraw d;
        d.mesh = batch->mesh.get();
        d.material = selection.replacement ? selection.replacement : batch->material;
        d.properties = batch->properties.Empty() ? nullptr : &batch->properties;
        d.distance = distanceOf(batch->bounds);
        d.merged = true;
        out.push_back(d);
    }
    const auto& dynamic = world.DynamicRenderers();
    if (placements.size() < dynamic.size()) placements.resize(dynamic.size());
    for (std::size_t i = 0; i < dynamic.size(); ++i) {
        const MeshRenderer* r = dynamic[i];
        const Mesh* mesh = r->GetMesh().get();
        if (!mesh) continue;
        Placement& placed = placements[i];
        // The first view or pass to reach a renderer fills its entry and later ones reuse it.
        if (placed.renderer != r) {
            placed.renderer = r;
            placed.model = r->WorldMatrix();
            placed.bounds = mesh->GetBounds().Transformed(placed.model);
        }
        const glm::mat4& model = placed.model;
        const Bounds& bounds = placed.bounds;
        // The box is tested at most once per renderer, and only when some slot is wanted. A
        // renderer whose slots are all filtered out is neither tested nor marked as drawn.
        bool seen = false, checked = false;
        // One draw per material slot, each of its sub-mesh.
        for (int slot = 0; slot < r->MaterialCount(); ++slot) {
            const Material* material = r->GetMaterial(slot);
            if (!wanted(material, r->Layer())) continue;
            if (!checked) {
                checked = true;
                seen = Visible(viewProjection, bounds);
                // What is drawn is posed next frame (figures not drawn are not).
                if (seen) r->Object().MarkDrawn(r->GetRuntime().Time().FrameCount());
            }
            if (!seen) break;
            // Filled by position, so the order must match the first nine fields of WorldDraw; 0
            // and -1 mean the whole mesh.
            WorldDraw d{mesh, selection.replacement ? selection.replacement : material,
                        r->Properties().Empty() ? nullptr : &r->Properties(), r->SlotProperties(slot), 0, -1, model,
                        distanceOf(bounds), false};
            if (mesh->SubMeshCount() > 1 || r->MaterialCount() > 1) {
                const SubMesh sub = mesh->SubMeshAt(slot);
                d.firstIndex = static_cast<int>(sub.firstIndex);
                d.indexCount = static_cast<int>(sub.indexCount);
            }
            d.sortingLayer = r->sortingLayer;
            d.sortingOrder = r->sortingOrder;
            out.push_back(d);
        }
    }
    for (const InstancedRenderer* r : world.InstancedRenderers()) {
        if (!r->GetMesh() || !wanted(r->GetMaterial(), r->Layer())) continue;
        for (const InstancedRenderer::Chunk& chunk : r->Chunks()) {
            if (!Visible(viewProjection, chunk.bounds)) continue;
            WorldDraw d;
            d.mesh = r->GetMesh().get();
            d.material = selection.replacement ? selection.replacement : r->GetMaterial();
            d.properties = r->Properties().Empty() ? nullptr : &r->Properties();
            d.distance = distanceOf(chunk.bounds);
            // Points into the renderer's own array: a chunk with first 64 and count 32 draws
            // matrices 64 to 95. Build runs PrepareDraw before any selection so that these
            // matrices are ready.
            d.instances = r->Instances().data() + chunk.first;
            d.instanceCount = chunk.count;
            out.push_back(d);
        }
    }
    SortDraws(out);
}

// Queue comes first. Within a transparent queue, layer and order outrank distance, and then the
// farthest is drawn first: distance 9 before 5. Opaque draws are ordered by material, then nearest
// first.
void WorldRenderer::SortDraws(std::vector<WorldDraw>& out) {
    std::stable_sort(out.begin(), out.end(), [](const WorldDraw& a, const WorldDraw& b) {
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        if (a.material->Transparent()) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.distance > b.distance;
        }
        if (a.material != b.material) return a.material->name < b.material->name;
        return a.distance < b.distance;
    });
}

// Merges the view's particle systems into one mesh, and so one draw, per material.
void WorldRenderer::AddParticleDraws(RenderWorld& world, unsigned mask, WorldView& view) {
    // Facing the camera: its right and up axes in the world.
    const glm::mat4 inverseView = glm::inverse(view.view);
    const glm::vec3 right = glm::normalize(glm::vec3(inverseView[0]));
    const glm::vec3 up = glm::normalize(glm::vec3(inverseView[1]));
    // Slots below this belong to earlier views. If they used two, systems with materials A, B, A
    // take slots 2, 3 and 2.
    const std::size_t first = _particleMeshesUsed;
    for (const particles::ParticleSystem* system : world.ParticleSystems()) {
        if (system->Particles().empty() || !OnMask(mask, system->Object().Layer())) continue;
        const Material* material = &world.Materials().Get(system->materialName);
        std::size_t slot = first;
        while (slot < _particleMeshesUsed && _particleMaterials[slot] != material) ++slot;
        if (slot == _particleMeshesUsed) {
            if (_particleMeshes.size() <= slot) {
                // Held by pointer so that a mesh keeps its address when the pool grows; draws
                // already made refer to it.
                _particleMeshes.push_back(std::make_unique<Mesh>());
                _particleMaterials.push_back(nullptr);
            }
            _particleMaterials[slot] = material;
            // Cleared when the slot is taken, not for each system, since a later system may share
            // it.
            _particleMeshes[slot]->Vertices().clear();
            _particleMeshes[slot]->Indices().clear();
            ++_particleMeshesUsed;
        }
        system->BuildQuads(right, up, *_particleMeshes[slot]);
    }
    for (std::size_t slot = first; slot < _particleMeshesUsed; ++slot) {
        const Mesh& mesh = *_particleMeshes[slot];
        glm::vec3 centre{0.f};
        for (const MeshVertex& v : mesh.Vertices()) centre += v.position;
        // The divisor is at least 1, so a mesh without vertices does not divide by zero.
        centre /= static_cast<float>(std::max<std::size_t>(mesh.Vertices().size(), 1));
        WorldDraw d;
        d.mesh = &mesh;
        d.material = _particleMaterials[slot];
        // The whole merged mesh is sorted by this one average centre, not particle by particle.
        d.distance = glm::dot(centre - view.cameraPosition, view.cameraForward);
        d.dynamic = true;
        view.draws.push_back(d);
    }
}

WorldStats WorldRenderer::Render(RenderWorld& world, WorldBackend& backend, glm::vec2 screenSize, glm::ivec2 framebufferSize,
                                 float time) {
    // The statistics are read after Draw so that they describe this frame.
    backend.Draw(Build(world, screenSize, time), framebufferSize);
    return backend.LastStats();
}

}  // namespace engine::render
