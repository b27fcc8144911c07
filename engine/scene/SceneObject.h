#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentTypes.h"

namespace engine {

class Component;
class Runtime;
class Scene;
class Transform;  // engine/scene/Transform.h: included where a transform is used, not everywhere

// A named node of a scene: active flag, parent and children in sibling order, a transform and
// components. Created through SceneManager (or by instantiating a template); destroyed at the
// end of the frame.
class SceneObject {
public:
    SceneObject(Runtime& runtime, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    // Moves the object under `parent` (nullptr: a root of its scene), as the last child.
    // Keeps local transform values unless `worldPositionStays`.
    void SetParent(SceneObject* parent, bool worldPositionStays = false);
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children[index]; }
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Child by path of names separated by '/', relative to this object; nullptr when missing.
    SceneObject* Find(std::string_view path) const;
    std::string Path() const;

    Transform& GetTransform() { return *_transform; }
    const Transform& GetTransform() const { return *_transform; }

    Scene* GetScene() const { return _scene; }
    Runtime& GetRuntime() const { return _runtime; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (std::size_t i = 0; i < _components.size(); ++i)
            if (auto* t = ComponentTypes::Cast<T>(_components[i].get(), _componentTypes[i])) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // The component at `index` (of Components()) as a T, or nullptr when it is none.
    template <class T>
    T* ComponentAs(std::size_t index) const {
        return ComponentTypes::Cast<T>(_components[index].get(), _componentTypes[index]);
    }

    // Changes whenever any object tree changes shape (parents, children, components), so a
    // component can keep what it looked up in the tree until then.
    static std::uint64_t TreeVersion() { return _treeVersion.load(std::memory_order_relaxed); }

    // The last frame (FrameClock::FrameCount) in which a renderer on this object or below it
    // was drawn; -1 when none has been. The world renderer marks what it draws.
    std::int64_t DrawnFrame() const { return _drawnFrame; }
    void MarkDrawn(std::int64_t frame) {
        for (SceneObject* o = this; o && o->_drawnFrame != frame; o = o->_parent) o->_drawnFrame = frame;
    }

    // Marks the object and its children for destruction at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyRequested; }

private:
    friend class SceneManager;
    friend class Scene;
    friend class TemplateLoader;
    friend class DocumentBuilder;

    static void TreeChanged() { _treeVersion.fetch_add(1, std::memory_order_relaxed); }
    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> Detach();

    Runtime& _runtime;
    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _live = true;  // false while a template is being built: lifecycle calls wait
    bool _destroyRequested = false;
    std::int64_t _drawnFrame = -1;
    std::unique_ptr<Transform> _transform;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<int> _componentTypes;  // ComponentTypes ids of _components, same order
    static inline std::atomic<std::uint64_t> _treeVersion{0};
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (auto* t = ComponentTypes::Cast<T>(_components[i].get(), _componentTypes[i])) out.push_back(t);
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
