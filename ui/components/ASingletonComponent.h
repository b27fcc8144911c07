#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/components/TypeName.h"

namespace campfire {

// A scene component with one instance per running game: Get finds it in the loaded scenes or
// makes an object (named after the type) carrying it. The cached instance belongs to its
// runtime and is forgotten when it is destroyed, so a fresh game never sees a stale one.
template <class T>
class ASingletonComponent : public engine::Component {
public:
    static T& Get(engine::Runtime& runtime) { return Get<T>(runtime); }

    template <class A>
    static A& Get(engine::Runtime& runtime) {
        if (auto* cached = dynamic_cast<A*>(_instance); cached && &cached->GetRuntime() == &runtime) return *cached;
        A* found = runtime.Scenes().template FindObjectOfType<A>(true);
        if (!found) {
            engine::SceneObject& object = runtime.Scenes().CreateObject(TypeName::Of<A>());
            found = &object.AddComponent<A>();
        }
        _instance = found;
        return *found;
    }

    // The name the object takes when the component is created.
    virtual std::string UseName() const { return "ASingletonComponent"; }
    virtual void mngr_Reset() {}
    virtual void mngr_Clear() {}

    // Forgotten with the component, whether or not it ever woke.
    ~ASingletonComponent() override {
        if (_instance == this) _instance = nullptr;
    }

protected:
    void Awake() override {
        Object().SetName(UseName());
        if (!_instance) _instance = static_cast<T*>(this);
    }

    static inline T* _instance = nullptr;
};

}  // namespace campfire
