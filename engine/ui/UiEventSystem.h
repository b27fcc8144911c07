#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiScreen.h"

namespace engine {

namespace input {
class InputQueue;
struct PointerEvent;
}  // namespace input
class Component;
class Graphic;
class SceneManager;
class SceneObject;

struct RaycastHit {
    SceneObject* object = nullptr;
    const Graphic* graphic = nullptr;
    bool interactable = true;  // its canvas groups allow interaction
};

// Sends the frame's pointer events to the topmost raycast target under each finger (down,
// up, click, begin drag, drag, end drag), each to the nearest handler at or above the hit.
// A press that turns into a drag (moved kDragThreshold canvas pixels with a drag handler
// above the hit) clicks nothing. Pressed objects destroyed mid-press are forgotten, never
// touched.
class UiEventSystem {
public:
    static constexpr float kDragThreshold = 10.f;

    // The window sets the real screen each frame; headless runs keep the reference canvas.
    void SetScreen(UiScreen screen) { _screen = std::move(screen); }
    const UiScreen& Screen() const { return _screen; }

    void Process(const SceneManager& scenes, const input::InputQueue& input, double unscaledTime);
    void Dispatch(const SceneManager& scenes, const input::PointerEvent& event, double unscaledTime);

    // Every raycast target under the point, topmost first.
    void RaycastAll(const SceneManager& scenes, glm::vec2 point, std::vector<RaycastHit>& out) const;
    SceneObject* RaycastTop(const SceneManager& scenes, glm::vec2 point) const;

    // The nearest enabled component implementing H at or above `object`.
    template <class H>
    static H* FindHandler(SceneObject* object);
    // Calls `send` on every enabled component implementing H on the object of the nearest one
    // (so a scroll view and its helper on one object both hear a drag). Returns that object.
    template <class H, class F>
    static SceneObject* Execute(SceneObject* object, F send);

    bool IsPressing(int pointerId) const { return _pointers.count(pointerId) != 0; }
    std::size_t PressCount() const { return _pointers.size(); }

private:
    static Component* FindHandlerComponent(SceneObject* object, bool (*matches)(Component*));
    static bool StillThere(const SceneManager& scenes, SceneObject* object);

    UiScreen _screen;
    std::map<int, PointerEventData> _pointers;
};

template <class H>
H* UiEventSystem::FindHandler(SceneObject* object) {
    Component* c = FindHandlerComponent(object, [](Component* c) { return dynamic_cast<H*>(c) != nullptr; });
    return c ? dynamic_cast<H*>(c) : nullptr;
}

template <class H, class F>
SceneObject* UiEventSystem::Execute(SceneObject* object, F send) {
    Component* first = FindHandlerComponent(object, [](Component* c) { return dynamic_cast<H*>(c) != nullptr; });
    if (!first) return nullptr;
    SceneObject* target = &first->Object();
    // A handler may add or remove components: collect first.
    std::vector<H*> handlers;
    for (const auto& c : target->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
    for (H* h : handlers) send(*h);
    return target;
}

}  // namespace engine
