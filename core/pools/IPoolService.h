#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

// Recycles scene objects made from templates instead of destroying and re-creating them.
class IPoolService {
public:
    virtual ~IPoolService() = default;

    virtual engine::Transform& DefaultPoolHodlerTransform() = 0;
    // An idle object of that template (oldest first), or a new one under the holder. A null
    // template throws "Object tamplete is null".
    virtual engine::SceneObject& GetOrCreateObject(const std::shared_ptr<const engine::Template>& tmpl,
                                                   bool activateOnStart) = 0;
    template <class T>
    T* GetOrCreateObjectComponent(const std::shared_ptr<const engine::Template>& tmpl, bool activateOnStart) {
        return GetOrCreateObject(tmpl, activateOnStart).GetComponent<T>();
    }
    virtual void Store(engine::SceneObject* item) = 0;
    template <class T>
    void Store(T* component) {
        if (component) Store(&component->Object());
    }
};

}  // namespace campfire
