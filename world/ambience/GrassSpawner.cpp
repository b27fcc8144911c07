/*
 * Turns a spawner's fields and the positions of its descendants into drawn grass. ReadFields loads
 * the settings, Regenerate builds the blade transforms from the outline, and Awake hands them to
 * an instanced renderer on a child object. Regenerate may run before or after that child exists;
 * afterwards it also passes the new transforms on to the renderer.
 */
#include "world/ambience/GrassSpawner.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/JsonColor.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {
namespace {

// Walks depth first, each child before its own children, so hierarchy order becomes corner order.
// A skipped child takes its whole subtree with it, and the starting object's own position is not a
// corner.
void CollectOutline(const engine::SceneObject& o, const engine::SceneObject* skip, std::vector<glm::vec2>& out) {
    for (const engine::SceneObject* child : o.Children()) {
        if (child == skip) continue;
        const glm::vec3 p = child->GetTransform().Position();
        out.emplace_back(p.x, p.z);
        CollectOutline(*child, skip, out);
    }
}

}  // namespace

void GrassSpawner::ReadFields(GrassSpawner& g, const engine::ComponentFields& f) {
    f.Read("_mesh", g._mesh);
    f.Read("_material", g._material);
    f.Read("_random", g._layout.random);
    f.Read("_centerOffset", g._layout.centerOffset);
    f.Read("_areaSize", g._layout.areaSize);
    f.Read("_meshesPerLine", g._layout.meshesPerLine);
    f.Read("_rotation", g._layout.rotation);
    int seed = 1;
    f.Read("seed", seed);
    // A negative seed wraps to a large unsigned value and is still a fixed seed.
    g._seed = static_cast<std::uint64_t>(seed);
    if (auto it = f.Raw().find("_meshParams"); it != f.Raw().end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            engine::Color c;
            if (value.is_number()) {
                g._meshParams.numbers[key] = value.get<float>();
            } else if (engine::render::ReadJsonColor(value, c)) {
                g._meshParams.colors[key] = c;
            } else {
                engine::log::Warning("TEMPLATE :: GrassSpawner._meshParams." + key + " is unreadable; ignored");
            }
        }
    }
}

std::vector<glm::vec2> GrassSpawner::Polygon() const {
    std::vector<glm::vec2> out;
    CollectOutline(Object(), _blades, out);
    return out;
}

void GrassSpawner::Regenerate() {
    // Each call starts a new stream from the same seed, so unchanged inputs give the same blades
    // again.
    engine::Random random(_seed);
    _matrix = GrassLayout::Build(_layout, GetTransform().Position(), Polygon(), random);
    _matrixSize = static_cast<int>(_matrix.size());
    if (_renderer) _renderer->SetInstances(_matrix);
}

void GrassSpawner::Awake() {
    if (_matrix.empty()) Regenerate();
    if (_mesh.empty() || _material.empty()) {
        engine::log::Warning("GRASS :: " + Object().Path() + " has no mesh or material; nothing drawn");
        return;
    }
    // The draw lives on a child of its own, which the outline leaves out.
    auto& child = GetRuntime().Scenes().CreateObject("Blades", &Object());
    child.SetLayer(Object().Layer());
    child.SetActive(false);
    auto& r = child.AddComponent<engine::render::InstancedRenderer>();
    r.meshName = _mesh;
    r.meshParams = _meshParams;
    r.materialName = _material;
    // _matrixSize limits how many stored blades are drawn: with 10 matrices, a size of 4 gives the
    // first 4, a size of 20 gives all 10 and a negative size gives none.
    r.SetInstances(std::vector<glm::mat4>(_matrix.begin(), _matrix.begin() + std::min<std::size_t>(_matrix.size(), static_cast<std::size_t>(std::max(_matrixSize, 0)))));
    _renderer = &r;
    _blades = &child;
    child.SetActive(true);
}


}  // namespace campfire
