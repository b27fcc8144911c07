#pragma once

#include <cstddef>

#include <type_traits>

#include "engine/routines/Routine.h"

namespace engine {

class Runtime;
class SceneObject;
class Transform;

// A behaviour attached to a scene object. Lifecycle: Awake (once, when its object is first
// active) -> OnEnable -> Start (before its first Update) -> Update / LateUpdate each frame ->
// OnDisable -> OnDestroy. Routines a component starts stop when it is disabled.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    RoutineHandle StartRoutine(Routine routine);
    template <class F>
        requires std::is_invocable_r_v<Routine, F>
    RoutineHandle StartRoutine(F callable) {
        return StartRoutine(Routine::From(std::move(callable)));
    }
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Not overriding a step costs nothing after its first frame: these mark the component
    // and the scene stops calling it.
    virtual void Update() { _skipsUpdate = true; }
    virtual void LateUpdate() { _skipsLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class ComponentLifecycle;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _running = false;   // OnEnable called and OnDisable not yet
    bool _started = false;
    bool _destroyed = false;
    bool _skipsUpdate = false;
    bool _skipsLateUpdate = false;
    // Where the scene's lists hold it, so stopping one component is not a search of them all.
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    std::size_t _runningSlot = kNoSlot;
    std::size_t _updateSlot = kNoSlot;
    std::size_t _lateUpdateSlot = kNoSlot;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return _object->GetComponent<T>();
}
