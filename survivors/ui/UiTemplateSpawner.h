#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {
class Runtime;
}

namespace campfire {

// Instantiates a "Folder/Name" object template under a parent and hands back its component
// of type T; a missing template or component is logged once per call and gives null.
class UiTemplateSpawner {
public:
    template <class T>
    static T* Spawn(engine::Runtime& runtime, const std::string& path, engine::SceneObject* parent) {
        engine::SceneObject* o = SpawnObject(runtime, path, parent);
        if (!o) return nullptr;
        if (auto* t = o->GetComponent<T>()) return t;
        Report(path, "carries no component of the kind it is used for");
        o->Destroy();
        return nullptr;
    }

private:
    static engine::SceneObject* SpawnObject(engine::Runtime& runtime, const std::string& path, engine::SceneObject* parent);
    static void Report(const std::string& path, const std::string& what);
};

}  // namespace campfire
