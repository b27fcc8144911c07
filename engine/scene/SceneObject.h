#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Runtime;
class Scene;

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

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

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
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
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

    // Marks the object and its children for destruction at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyRequested; }

private:
    friend class SceneManager;
    friend class Scene;
    friend class TemplateLoader;
    friend class DocumentBuilder;

    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> Detach();

    Runtime& _runtime;
    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _live = true;  // false while a template is being built: lifecycle calls wait
    bool _destroyRequested = false;
    Transform _transform;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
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
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
