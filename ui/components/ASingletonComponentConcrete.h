#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/components/TypeName.h"

namespace campfire {

// As ASingletonComponent, but the object it makes survives scene loads and keeps its name.
// Get<A> makes a plain unnamed object for the subtype, one object only.
template <class T>
class ASingletonComponentConcrete : public engine::Component {
public:
    static T& Get(engine::Runtime& runtime) {
        if (_instance && &_instance->GetRuntime() == &runtime) return *_instance;
        T* found = runtime.Scenes().template FindObjectOfType<T>(true);
        if (!found) {
            engine::SceneObject& object = runtime.Scenes().CreateObject(TypeName::Of<T>());
            runtime.Scenes().DontDestroyOnLoad(object);
            found = &object.AddComponent<T>();
        }
        _instance = found;
        return *found;
    }

    template <class A>
    static A& Get(engine::Runtime& runtime) {
        if (auto* cached = dynamic_cast<A*>(_instance); cached && &cached->GetRuntime() == &runtime) return *cached;
        A* found = runtime.Scenes().template FindObjectOfType<A>(true);
        if (!found) found = &runtime.Scenes().CreateObject("").template AddComponent<A>();
        _instance = found;
        return *found;
    }

    // Forgotten with the component, whether or not it ever woke.
    ~ASingletonComponentConcrete() override {
        if (_instance == this) _instance = nullptr;
    }

protected:
    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }

    static inline T* _instance = nullptr;
};

}  // namespace campfire
