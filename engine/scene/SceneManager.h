#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Component;
class Runtime;

// Owns the loaded scenes, runs the components' lifecycle and loads scenes by name from the
// content folder "Scenes". Loads and unloads take effect at the start of the next frame, so a
// component never sees its own scene vanish while it runs.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A new live object, a root of the active scene (or a child of `parent`).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr, Scene* scene = nullptr);
    // Objects that survive scene loads live in this scene.
    void DontDestroyOnLoad(SceneObject& object);
    Scene& PersistentScene() { return *_persistent; }

    Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;  // without the persistent scene

    // Replaces the open scenes (all but the persistent one) unless `additive`.
    void LoadScene(const std::string& name, bool additive);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : AllScenes())
            for (std::size_t i = 0; i < s->RootCount(); ++i)
                if (auto* t = s->Root(i).GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : AllScenes())
            for (std::size_t i = 0; i < s->RootCount(); ++i) s->Root(i).GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // Every scene including the persistent one, persistent last.
    std::vector<Scene*> AllScenes() const;

    // Frame steps, called by the runtime in this order.
    void ProcessSceneOperations();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroyed();

    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Lifecycle plumbing for SceneObject and templates.
    void OnComponentAttached(Component& component);
    void OnActiveChanged(SceneObject& object);
    void OnComponentEnabledChanged(Component& component);
    void RequestDestroy(SceneObject& object);
    // Runs Awake/OnEnable for a freshly built (not yet live) tree.
    void Activate(SceneObject& root);

    // Destroys everything now (shutdown).
    void DestroyAll();

private:
    struct Pending {
        enum class Kind { Load, Unload } kind;
        std::string name;
        bool additive = false;
        std::shared_ptr<AsyncOperation> op;
    };

    void Refresh(SceneObject& object, bool parentActive);
    void Wake(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyNow(SceneObject& object);
    void DoLoad(const Pending& p);
    void DoUnload(const Pending& p);
    void UnloadScene(Scene& scene);
    void Broadcast(const char* what, void (*call)(Component&, bool), bool value);
    void ForgetEverywhere(Component& c);
    static void Place(std::vector<Component*>& list, Component* c, std::size_t& slot);
    // True when a slot was emptied, so the list wants compacting.
    static bool Forget(std::vector<Component*>& list, Component* c, std::size_t& slot);
    static void Compact(std::vector<Component*>& list, std::size_t Component::*slot);

    Runtime& _runtime;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    // Running components in enable order; a slot is nulled when its component stops (each
    // component knows its slots) and the lists are compacted after LateUpdate. The update lists
    // drop a component whose type turns out not to override the step, so a frame costs only those
    // that do something.
    std::vector<Component*> _running;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _pendingStart;
    std::vector<SceneObject*> _toDestroy;
    std::vector<Pending> _pending;
    int _updateDepth = 0;
    // Emptied slots per list, kept as they happen so a frame need not count them.
    std::size_t _runningHoles = 0;
    std::size_t _updateHoles = 0;
    std::size_t _lateUpdateHoles = 0;
};

}  // namespace engine
