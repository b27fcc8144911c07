#pragma once

#include "engine/di/View.h"

namespace engine {
class RectTransform;
class SceneObject;
class Template;
}  // namespace engine

namespace campfire {

// A holder for overlay objects; callers own and destroy what they spawn.
class UiOverlayHolder : public engine::di::View {
public:
    // An instance of the template under the holder; nullptr (logged) when it cannot be built.
    engine::SceneObject* SpawnObject(const engine::Template& objectTemplate);
    template <class T>
    T* SpawnObject(const engine::Template& objectTemplate) {
        engine::SceneObject* o = SpawnObject(objectTemplate);
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::SceneObject* Holder() const;

    engine::RectTransform* _holder = nullptr;
};

}  // namespace campfire

#include "engine/scene/SceneObject.h"
