#pragma once

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace campfire {

// Small helpers on components; their routines stop with the component, as all of its do.
class SceneObjectExtensions {
public:
    // Waits one frame, then calls `action` once.
    static engine::RoutineHandle exRunNextFrame(engine::Component& component, std::function<void()> action);
    // Waits `time` seconds of game time, then calls `action` once.
    static engine::RoutineHandle exRunDelayed(engine::Component& component, float time, std::function<void()> action);

    // When another live component of the same type exists, destroys this one's whole object and
    // returns true.
    template <class T>
    static bool exDestroyIfSingletonExist(T& component) {
        for (T* other : component.GetRuntime().Scenes().template FindObjectsOfType<T>())
            if (other != &component && !other->Object().IsDestroyed()) {
                component.Object().Destroy();
                return true;
            }
        return false;
    }
};

}  // namespace campfire
