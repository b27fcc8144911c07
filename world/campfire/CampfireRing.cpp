#include "world/campfire/CampfireRing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

namespace {
// A broken diameter or density must not ask for millions of segments.
constexpr int kMaxSegments = 4096;
}  // namespace

void CampfireRing::ReadFields(CampfireRing& c, const engine::ComponentFields& f) {
    f.Read("_height", c._height);
    f.Read("_segmentsPerUnit", c._segmentsPerUnit);
}

void CampfireRing::Awake() {
    if (!_meshRenderer) _meshRenderer = Object().GetComponent<engine::render::MeshRenderer>();
    // Shown at its authored size until the campfire sizes it from its range.
    if (!_mesh) RebuildMesh(10.f);
}

engine::render::Mesh CampfireRing::BuildRingMesh(float diameter, float height, int segmentsPerUnit) {
    if (!std::isfinite(diameter) || diameter <= 0.f) diameter = 0.f;
    if (!std::isfinite(height) || height <= 0.f) height = 1.f;
    segmentsPerUnit = std::max(segmentsPerUnit, 1);
    const double c = static_cast<double>(diameter) * glm::pi<double>();
    const int n = std::clamp(static_cast<int>(std::ceil(c * segmentsPerUnit)), 3, kMaxSegments);
    const float s = static_cast<float>(std::max(std::ceil(c / n / height), 1.0));

    engine::render::Mesh mesh;
    auto& verts = mesh.Vertices();
    auto& uv = mesh.Uv(0);
    auto add = [&](float angle, float u) {
        const glm::vec3 p(std::sin(angle), 0.f, std::cos(angle));
        verts.push_back({p, p, 0xFFFFFFFFu});
        uv.push_back({u, 0.f});
        verts.push_back({p + glm::vec3(0.f, height, 0.f), p, 0xFFFFFF00u});  // the wall of light fades upwards
        uv.push_back({u, 1.f});
    };
    for (int i = 0; i < n; ++i) add(static_cast<float>(i) * glm::two_pi<float>() / static_cast<float>(n), static_cast<float>(i) * s);
    add(0.f, static_cast<float>(n) * s);  // the closing pair repeats the first corners

    auto& idx = mesh.Indices();
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<std::uint32_t>(2 * i), t = b + 1, b2 = b + 2, t2 = b + 3;
        for (std::uint32_t v : {b, t, b2, t, t2, b2, b, t2, t, b, b2, t2}) idx.push_back(v);
    }
    mesh.RecalculateBounds();
    return mesh;
}

void CampfireRing::RebuildMesh(float diameter) {
    // Meshes are immutable once shared: a new one replaces the last.
    _mesh = std::make_shared<const engine::render::Mesh>(BuildRingMesh(diameter, _height, _segmentsPerUnit));
    if (_meshRenderer) _meshRenderer->SetMesh(_mesh);
}

}  // namespace campfire
