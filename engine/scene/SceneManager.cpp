/*
 * Drives scenes, objects and component callbacks through a frame. Loads and unloads are queued
 * until ProcessSceneOperations; RunStart, RunUpdate and RunLateUpdate then walk the component
 * lists, and ProcessDestroyed frees what was marked. Activating, attaching and enabling all lead
 * to Wake, EnableComponent and DisableComponent, which keep the flags, the lists and each
 * component's slot numbers in step. A stopped component's entry is nulled, not erased, because
 * callbacks can stop components while a list is being walked; compaction waits for the end of
 * RunLateUpdate.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/core/Runtime.h"
#include "engine/di/TypeKey.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// A failing lifecycle call is logged and the frame goes on. A template: no std::function per call.
template <class F>
void Guard(Component& c, const char* what, F&& call) {
    // An exception ends only this one call. Flags set before it, such as _awoken, stay set, so a
    // failed Awake is not tried again.
    try {
        call();
    } catch (const std::exception& e) {
        log::Error("SCENE :: " + di::ShortTypeName(typeid(c)) + " on " + c.Object().Path() + " failed in " + what + ": " +
                   e.what());
    } catch (...) {
        log::Error("SCENE :: " + di::ShortTypeName(typeid(c)) + " on " + c.Object().Path() + " failed in " + what);
    }
}

// An object's own components come before those of its children, so Activate wakes parents first.
void CollectComponents(SceneObject& o, std::vector<Component*>& out) {
    for (const auto& c : o.Components()) out.push_back(c.get());
    for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectComponents(o.Child(i), out);
}
}  // namespace

SceneManager::SceneManager(Runtime& runtime)
    : _runtime(runtime), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { DestroyAll(); }

SceneObject& SceneManager::CreateObject(std::string name, SceneObject* parent, Scene* inScene) {
    auto object = std::make_unique<SceneObject>(_runtime, std::move(name));
    SceneObject& ref = *object;
    SceneObject::TreeChanged();
    // A parent wins over inScene and passes on its own scene. Without a parent the choice is
    // inScene, then the active scene, then the persistent one, so objects can be made before any
    // scene is open.
    if (parent) {
        ref._parent = parent;
        ref._scene = parent->_scene;
        parent->_children.push_back(std::move(object));
    } else {
        Scene* scene = inScene ? inScene : (_active ? _active : _persistent.get());
        ref._scene = scene;
        scene->_roots.push_back(std::move(object));
    }
    return ref;
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    // The object leaves its parent and becomes a root of the persistent scene, with its children.
    if (object._scene == _persistent.get() && !object._parent) return;
    const bool wasActive = object.ActiveInHierarchy();
    // Detach finds the object through _parent or _scene, so both must still name the old place
    // here. The returned pointer owns the object until the persistent scene takes it.
    auto self = object.Detach();
    object._parent = nullptr;
    object.GetTransform().OnParentChanged();
    object.SetSceneRecursive(_persistent.get());
    _persistent->_roots.push_back(std::move(self));
    SceneObject::TreeChanged();
    // Leaving an inactive parent can make the object active, so its components may need waking
    // now.
    if (object._live && wasActive != object.ActiveInHierarchy()) OnActiveChanged(object);
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : _scenes) out.push_back(s.get());
    return out;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    auto out = LoadedScenes();
    out.push_back(_persistent.get());
    return out;
}

void SceneManager::LoadScene(const std::string& name, bool additive) {
    _pending.push_back({Pending::Kind::Load, name, additive, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    auto op = std::make_shared<AsyncOperation>();
    _pending.push_back({Pending::Kind::Load, name, additive, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    _pending.push_back({Pending::Kind::Unload, name, false, op});
    return op;
}

void SceneManager::ProcessSceneOperations() {
    if (_pending.empty()) return;
    // The queue is taken over first: a load requested by a callback inside this loop lands in the
    // emptied _pending and waits for the next call.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) {
        if (p.kind == Pending::Kind::Load)
            DoLoad(p);
        else
            DoUnload(p);
        // Handlers run after the scene is built. A missing scene file, or an unload of a scene
        // that is not open, completes the operation too, so being done does not prove success.
        if (p.op) p.op->Complete();
    }
}

void SceneManager::DoLoad(const Pending& p) {
    if (!p.additive) {
        while (!_scenes.empty()) UnloadScene(*_scenes.front());
    }
    // The scene is listed before its content is read, so it stays open and empty when reading
    // fails.
    _scenes.push_back(std::make_unique<Scene>(p.name));
    Scene& scene = *_scenes.back();
    // A replacing load always takes over as active; an additive one does so only when no scene is
    // active.
    if (!p.additive || !_active) _active = &scene;

    // Read now, or parsed ahead while the start waited (Assets::Prefetch): the same document.
    const JsonDocument read = _runtime.GetAssets().ReadJson("Scenes/" + p.name + ".json");
    if (!read.found) {
        log::Error("SCENE :: scene \"" + p.name + "\" was not found in the content folder; it is opened empty");
        return;
    }
    if (!read.json || !read.json->is_object()) {
        log::Error("SCENE :: scene \"" + p.name + "\" is not a readable JSON object; it is opened empty");
        return;
    }
    TemplateLoader::BuildScene(_runtime, *read.json, scene);
}

void SceneManager::DoUnload(const Pending& p) {
    if (Scene* s = FindScene(p.name)) {
        UnloadScene(*s);
    } else {
        log::Warning("SCENE :: cannot unload \"" + p.name + "\": it is not open");
    }
}

// DestroyNow detaches the root it is given, which is what shrinks RootCount and ends the loop.
// Roots go last to first.
void SceneManager::UnloadScene(Scene& scene) {
    while (scene.RootCount() > 0) DestroyNow(*scene._roots.back());
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    auto owned = std::move(*it);
    _scenes.erase(it);
    // The first scene still open becomes active, or none.
    if (_active == &scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void SceneManager::Wake(Component& c) {
    // Set before the call, so an activation triggered from inside Awake does not run Awake again.
    c._awoken = true;
    Guard(c, "Awake", [&c] { c.Awake(); });
}

void SceneManager::EnableComponent(Component& c) {
    // Flags and slots are set before OnEnable, so a SetEnabled(false) inside it finds a running
    // component and can undo all of this.
    c._running = true;
    Place(_running, &c, c._runningSlot);
    if (!c._skipsUpdate) Place(_updaters, &c, c._updateSlot);
    if (!c._skipsLateUpdate) Place(_lateUpdaters, &c, c._lateUpdateSlot);
    // A component disabled and enabled again before RunStart still has its old entry here; the
    // search keeps it from being queued twice.
    if (!c._started && std::find(_pendingStart.begin(), _pendingStart.end(), &c) == _pendingStart.end())
        _pendingStart.push_back(&c);
    Guard(c, "OnEnable", [&c] { c.OnEnable(); });
}

void SceneManager::Place(std::vector<Component*>& list, Component* c, std::size_t& slot) {
    slot = list.size();
    list.push_back(c);
}

// The slot counts only if the list still holds c there, which also rules out kNoSlot. Nulling the
// entry keeps other components' slots and the index of a running loop valid.
bool SceneManager::Forget(std::vector<Component*>& list, Component* c, std::size_t& slot) {
    const bool held = slot < list.size() && list[slot] == c;
    if (held) list[slot] = nullptr;
    slot = Component::kNoSlot;
    return held;
}

void SceneManager::ForgetEverywhere(Component& c) {
    // The bool adds 0 or 1, so a second call for a component already out of the lists counts no
    // new hole.
    _runningHoles += Forget(_running, &c, c._runningSlot);
    _updateHoles += Forget(_updaters, &c, c._updateSlot);
    _lateUpdateHoles += Forget(_lateUpdaters, &c, c._lateUpdateSlot);
}

void SceneManager::Compact(std::vector<Component*>& list, std::size_t Component::*slot) {
    // Enable order is kept and slots are renumbered: [A, null, B] becomes [A, B], and B's slot
    // goes from 2 to 1.
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = i;
}
void SceneManager::DisableComponent(Component& c) {
    // The component is out of the lists before OnDisable runs, so a nested disable finds it
    // stopped. Routines are stopped afterwards, which also catches any that OnDisable starts.
    c._running = false;
    ForgetEverywhere(c);
    Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    _runtime.Routines().StopAllOwnedBy(&c);
}

void SceneManager::OnComponentAttached(Component& c) {
    if (!c.Object().ActiveInHierarchy() || c.Object().IsDestroyed()) return;
    Wake(c);
    // Awake may have disabled or already enabled the component, or switched its object off, so the
    // conditions are tested after it.
    if (c._enabled && !c._running && !c._destroyed && c.Object().ActiveInHierarchy()) EnableComponent(c);
}

void SceneManager::Refresh(SceneObject& o, bool parentActive) {
    // With an active parent and _activeSelf false, active is false here and for everything below,
    // whatever the children's own flags say.
    const bool active = parentActive && o._activeSelf;
    // Index loops: a lifecycle call may add components or children.
    for (std::size_t i = 0; i < o._components.size(); ++i) {
        Component& c = *o._components[i];
        if (c._destroyed) continue;
        if (active) {
            if (!c._awoken) Wake(c);
            // ActiveInHierarchy is asked afresh because an earlier callback in this walk may have
            // switched the object or a parent off since active was worked out.
            if (c._enabled && !c._running && o.ActiveInHierarchy()) EnableComponent(c);
        } else if (c._running) {
            DisableComponent(c);
        }
    }
    for (std::size_t i = 0; i < o._children.size(); ++i) Refresh(*o._children[i], active);
}

void SceneManager::OnActiveChanged(SceneObject& object) {
    // DestroyNow sends the remaining OnDisable and OnDestroy calls for such an object.
    if (object._destroyRequested) return;
    const bool parentActive = object._parent ? object._parent->ActiveInHierarchy() : true;
    Refresh(object, parentActive);
}

void SceneManager::OnComponentEnabledChanged(Component& c) {
    if (c._destroyed || !c.Object().ActiveInHierarchy()) return;
    if (c._enabled && !c._running) {
        if (!c._awoken) Wake(c);
        // Awake may itself have called SetEnabled, hence the second test.
        if (c._enabled && !c._running) EnableComponent(c);
    } else if (!c._enabled && c._running) {
        DisableComponent(c);
    }
}

void SceneManager::Activate(SceneObject& root) {
    // Components are listed before any callback runs. Those attached by an Awake go through
    // OnComponentAttached instead, since the whole tree is marked live first.
    std::vector<Component*> components;
    CollectComponents(root, components);
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->_live = true;
        for (auto& c : o->_children) stack.push_back(c.get());
    }
    for (Component* c : components) {
        if (c->_destroyed || c->_object->_destroyRequested || !c->_object->ActiveInHierarchy()) continue;
        if (!c->_awoken) Wake(*c);
        if (c->_enabled && !c->_running && !c->_destroyed && c->_object->ActiveInHierarchy()) EnableComponent(*c);
    }
}

void SceneManager::RunStart() {
    // Repeats until empty, so components enabled during a Start get theirs in the same call. One
    // that has stopped running is dropped unstarted; enabling it later queues it again.
    while (!_pendingStart.empty()) {
        auto batch = std::move(_pendingStart);
        _pendingStart.clear();
        for (Component* c : batch) {
            if (!c || c->_started || !c->_running) continue;
            c->_started = true;
            Guard(*c, "Start", [c] { c->Start(); });
        }
    }
}

void SceneManager::RunUpdate() {
    ++_updateDepth;
    // The size is read on every round because callbacks can append. A component first enabled
    // during the pass is skipped until RunStart has set _started.
    for (std::size_t i = 0; i < _updaters.size(); ++i) {
        Component* c = _updaters[i];
        if (!c || !c->_running || !c->_started) continue;
        Guard(*c, "Update", [c] { c->Update(); });
        // The slot is null when the call stopped the component.
        if (_updaters[i] == c && c->_skipsUpdate) _updateHoles += Forget(_updaters, c, c->_updateSlot);
    }
    --_updateDepth;
}

void SceneManager::RunLateUpdate() {
    ++_updateDepth;
    for (std::size_t i = 0; i < _lateUpdaters.size(); ++i) {
        Component* c = _lateUpdaters[i];
        if (!c || !c->_running || !c->_started) continue;
        Guard(*c, "LateUpdate", [c] { c->LateUpdate(); });
        if (_lateUpdaters[i] == c && c->_skipsLateUpdate) _lateUpdateHoles += Forget(_lateUpdaters, c, c->_lateUpdateSlot);
    }
    --_updateDepth;
    // Compacting moves entries, so it must not happen beneath an update loop that is still
    // counting through a list.
    if (_updateDepth == 0) {
        // Renumbering touches every component in a list: done once an eighth of it is holes,
        // not whenever one stops (the loops skip the holes meanwhile).
        const auto tidy = [](std::vector<Component*>& list, std::size_t& holes, std::size_t Component::*slot) {
            // With 100 entries, 12 holes give 96 and the list is left alone; 13 give 104 and it is
            // compacted.
            if (holes * 8 <= list.size()) return;
            Compact(list, slot);
            holes = 0;
        };
        tidy(_running, _runningHoles, &Component::_runningSlot);
        tidy(_updaters, _updateHoles, &Component::_updateSlot);
        tidy(_lateUpdaters, _lateUpdateHoles, &Component::_lateUpdateSlot);
    }
}

void SceneManager::RequestDestroy(SceneObject& object) {
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // The whole subtree is marked, but only its top object is queued, since destroying that
        // takes the children along.
        o->_destroyRequested = true;
        for (auto& c : o->_children) stack.push_back(c.get());
    }
    _toDestroy.push_back(&object);
}

void SceneManager::ProcessDestroyed() {
    // OnDestroy can request more objects and DestroyNow erases entries from this list, so it is
    // tested afresh each time instead of iterated.
    while (!_toDestroy.empty()) {
        SceneObject* o = _toDestroy.back();
        _toDestroy.pop_back();
        DestroyNow(*o);
    }
}

void SceneManager::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        o->_destroyRequested = true;
        for (auto& c : o->_children) stack.push_back(c.get());
    }
    // The subtree's running components are disabled before this call sends its first OnDestroy,
    // while all its objects still exist.
    for (SceneObject* o : subtree)
        for (auto& c : o->_components)
            if (c->_running) DisableComponent(*c);
    for (SceneObject* o : subtree) {
        for (auto& c : o->_components) {
            if (c->_destroyed) continue;
            c->_destroyed = true;
            // OnDestroy pairs with Awake: a component that never woke gets neither.
            if (c->_awoken) Guard(*c, "OnDestroy", [&c] { c->OnDestroy(); });
            _runtime.Routines().StopAllOwnedBy(c.get());
            // Nulled, not erased; RunStart skips null entries.
            std::replace(_pendingStart.begin(), _pendingStart.end(), c.get(), static_cast<Component*>(nullptr));
            ForgetEverywhere(*c);
        }
        // A descendant may have been queued by its own Destroy call; its entry must go before the
        // object is freed.
        std::erase(_toDestroy, o);
    }
    // The owner returned by Detach ends here, freeing the object with its children and components.
    std::unique_ptr<SceneObject> owned = object.Detach();
}

void SceneManager::DestroyAll() {
    // The persistent scene comes last. The lists are cleared only after this loop, because its
    // callbacks still use them.
    for (Scene* s : AllScenes())
        while (s->RootCount() > 0) DestroyNow(*s->_roots.back());
    _scenes.clear();
    _active = nullptr;
    _running.clear();
    _updaters.clear();
    _lateUpdaters.clear();
    _runningHoles = _updateHoles = _lateUpdateHoles = 0;
    _pendingStart.clear();
    _toDestroy.clear();
    _pending.clear();
}

void SceneManager::Broadcast(const char* what, void (*call)(Component&, bool), bool value) {
    // A copy: a handler may enable or disable components.
    std::vector<Component*> live;
    for (Component* c : _running)
        if (c) live.push_back(c);
    // An earlier handler may have stopped this component, so the flag is tested just before the
    // call.
    for (Component* c : live)
        if (c->_running) Guard(*c, what, [c, call, value] { call(*c, value); });
}

void SceneManager::BroadcastFocus(bool hasFocus) {
    Broadcast("OnApplicationFocus", [](Component& c, bool v) { c.OnApplicationFocus(v); }, hasFocus);
}

void SceneManager::BroadcastPause(bool paused) {
    Broadcast("OnApplicationPause", [](Component& c, bool v) { c.OnApplicationPause(v); }, paused);
}

void SceneManager::BroadcastQuit() {
    Broadcast("OnApplicationQuit", [](Component& c, bool) { c.OnApplicationQuit(); }, false);
}

}  // namespace engine
