#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {
class Runtime;
class Template;
}  // namespace engine

namespace campfire {

// The parts a window builds from its serialised template paths ("Folder/Name"). Nothing is
// logged here: each window says in its own words what it could not build.
class WindowTemplates {
public:
    // nullptr for a path without a folder or a missing template (the loader logs a broken one).
    static std::shared_ptr<const engine::Template> Load(engine::Runtime& runtime, const std::string& path);
    // The object made from the template under `parent`; nullptr when there is none.
    static engine::SceneObject* Instantiate(engine::Runtime& runtime, const std::string& path, engine::SceneObject* parent);
    static engine::SceneObject* Instantiate(engine::Runtime& runtime, const engine::Template& tmpl, engine::SceneObject* parent);
    // The object's component T; an object without one is destroyed and nullptr returned.
    template <class T>
    static T* Spawn(engine::Runtime& runtime, const std::string& path, engine::SceneObject* parent) {
        return ComponentOf<T>(Instantiate(runtime, path, parent));
    }
    template <class T>
    static T* ComponentOf(engine::SceneObject* o) {
        if (!o) return nullptr;
        if (auto* t = o->GetComponent<T>()) return t;
        o->Destroy();
        return nullptr;
    }
};

}  // namespace campfire
