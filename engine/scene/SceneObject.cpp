/*
 * Keeps the object tree and each object's components. A parent, or the scene for a root, owns the
 * object through a unique_ptr, so moving one means Detach, updating _parent and _scene, then
 * handing the pointer to the new owner. Changes to active state and components of a live object
 * are passed to the scene manager, which runs the callbacks.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name)
    : _runtime(runtime), _name(std::move(name)), _transform(std::make_unique<Transform>(*this)) {}

// Tweens writing to this object die with it.
SceneObject::~SceneObject() {
    TreeChanged();
    _runtime.Tweens().OnObjectDestroyed(this);
}

bool SceneObject::ActiveInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive, even if its own flag is set.
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Until the object is live only the flag changes; Activate reads it later.
    if (_live) _runtime.Scenes().OnActiveChanged(*this);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(_children.size());
    for (const auto& c : _children) out.push_back(c.get());
    return out;
}

// The object must be in the list its _parent or _scene points to. Both fields are left as they
// were, so the caller updates them and must keep the pointer, or the object is freed.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    TreeChanged();
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (const SceneObject* p = parent; p; p = p->_parent)
        if (p == this) return;  // never under its own child
    // The world matrix and active state are read before the move, as both depend on the old
    // parent.
    const glm::mat4 world = _transform->WorldMatrix();
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent;
    _transform->OnParentChanged();
    TreeChanged();
    if (parent) {
        SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        // Without a new parent the object becomes a root of the scene it is already in.
        _scene->_roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        // Only the position is taken from this matrix. With unrotated, unscaled parents, an object
        // at world x 12 under a parent at x 10 gets local x 2.
        const glm::mat4 local = parent ? glm::inverse(parent->_transform->WorldMatrix()) * world : world;
        _transform->SetLocalPosition(glm::vec3(local[3]));
    }
    if (_live && wasActive != ActiveInHierarchy()) _runtime.Scenes().OnActiveChanged(*this);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    // The index counts positions after the object is taken out: moving A to 2 in A, B, C, D gives
    // B, C, A, D. With four siblings, 9 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    TreeChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // This also ends the recursion for a trailing slash: "A/" finds A, then asks it for an empty
    // path.
    if (path.empty() || path == ".") return const_cast<SceneObject*>(this);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& c : _children) {
        if (c->_name != first) continue;
        if (slash == std::string_view::npos) return c.get();
        // Siblings may share a name, so a failed search below one goes on to the next.
        if (SceneObject* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The back pointer is set before the manager hears of the component, since Awake may use it at
    // once.
    component->_object = this;
    Component& ref = *component;
    // The id is that of the dynamic type, added in step with _components so both lists share an
    // index.
    _componentTypes.push_back(ComponentTypes::IdOf(typeid(ref)));
    _components.push_back(std::move(component));
    TreeChanged();
    if (_live) _runtime.Scenes().OnComponentAttached(ref);
}

void SceneObject::Destroy() {
    // A parent's request marks its children too, so a later Destroy on a child queues nothing.
    if (_destroyRequested) return;
    _runtime.Scenes().RequestDestroy(*this);
}

}  // namespace engine
