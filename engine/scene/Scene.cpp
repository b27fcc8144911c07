/*
 * Holds a scene's root objects and looks objects up by path, handing the part below a root to
 * SceneObject::Find.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(_roots.size());
    for (const auto& r : _roots) out.push_back(r.get());
    return out;
}

SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->Name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // For "A/B/C" this asks root A for "B/C"; if that fails, a later root also named A is
        // tried.
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
