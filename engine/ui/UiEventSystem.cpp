/*
 * Turns pointer events into handler calls on UI objects. Process passes the frame's pointer events
 * in order to Dispatch, which finds the object under the point by walking the canvases. A Down
 * stores its state in _pointers under the pointer's id, Move updates it and Up removes it, so a
 * Move or Up without a stored Down is ignored. Handlers can destroy objects, so remembered ones
 * are looked up again with StillThere before use.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <variant>

#include "engine/input/InputQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

class RaycastVisitor final : public UiVisitor {
public:
    RaycastVisitor(glm::vec2 point, std::vector<RaycastHit>& out) : _point(point), _out(out) {}

    bool Enter(const UiNode& node) override {
        // Returning false skips the children too, which is right because nested masks only shrink
        // the clip.
        if (node.clipped && !node.clip.Contains(_point.x, _point.y)) return false;
        if (!node.blocksRaycasts) return true;  // a child group that ignores its parents may block again
        // Graphics test in layout pixels: take the point back through the element's scale and turn.
        const glm::vec2 local = node.toScreen.Inverse().Apply(_point);
        for (std::size_t i = 0, n = node.object->Components().size(); i < n; ++i) {
            const auto* g = node.object->ComponentAs<const Graphic>(i);
            if (g && g->raycastTarget && g->IsActiveAndEnabled() && g->HitTest(local, node.rect)) {
                _out.push_back({node.object, g, node.interactable});
                // One hit per object is enough, since handlers are looked up by object and not by
                // graphic.
                break;
            }
        }
        return true;
    }

private:
    glm::vec2 _point;
    std::vector<RaycastHit>& _out;
};

// Depth-first search that only compares the target's address, so the target may already be gone.
bool Contains(const SceneObject& o, const SceneObject* target) {
    if (&o == target) return true;
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        if (Contains(o.Child(i), target)) return true;
    return false;
}

SceneObject* ObjectOf(Component* c) { return c ? &c->Object() : nullptr; }

}  // namespace

// Disabled components are passed over, so an enabled handler on a parent can answer for a disabled
// one on the child.
Component* UiEventSystem::FindHandlerComponent(SceneObject* object, bool (*matches)(Component*)) {
    for (SceneObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && matches(c.get())) return c.get();
    return nullptr;
}

void UiEventSystem::RaycastAll(const SceneManager& scenes, glm::vec2 point, std::vector<RaycastHit>& out) const {
    out.clear();
    RaycastVisitor visitor(point, out);
    UiWalker::Walk(scenes, _screen, visitor);
    std::reverse(out.begin(), out.end());  // drawn last is on top
}

SceneObject* UiEventSystem::RaycastTop(const SceneManager& scenes, glm::vec2 point) const {
    std::vector<RaycastHit> hits;
    RaycastAll(scenes, point, hits);
    return hits.empty() ? nullptr : hits.front().object;
}

bool UiEventSystem::StillThere(const SceneManager& scenes, SceneObject* object) {
    if (!object) return false;
    // Compared by address only until found: a destroyed object is never dereferenced.
    for (Scene* scene : scenes.AllScenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (Contains(scene->Root(i), object)) return !object->IsDestroyed() && object->ActiveInHierarchy();
    return false;
}

void UiEventSystem::Process(const SceneManager& scenes, const input::InputQueue& input, double unscaledTime) {
    for (const input::InputEvent& e : input.FrameEvents())
        if (const auto* pointer = std::get_if<input::PointerEvent>(&e)) Dispatch(scenes, *pointer, unscaledTime);
}

void UiEventSystem::Dispatch(const SceneManager& scenes, const input::PointerEvent& event, double unscaledTime) {
    using Phase = input::PointerEvent::Phase;
    const glm::vec2 at{event.x, event.y};
    if (event.phase == Phase::Down) {
        PointerEventData data;
        data.pointerId = event.id;
        data.position = data.pressPosition = at;
        data.pressTime = unscaledTime;
        data.hit = RaycastTop(scenes, at);
        // The handler sees the data before pressed and dragged are filled in and before the press
        // is stored. Without a down handler, the nearest click handler's object counts as pressed,
        // so a plain button still gets its click.
        if (SceneObject* down = Execute<IPointerDownHandler>(data.hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); })) {
            data.pressed = down;
        } else {
            data.pressed = ObjectOf(dynamic_cast<Component*>(FindHandler<IPointerClickHandler>(data.hit)));
        }
        data.dragged = ObjectOf(dynamic_cast<Component*>(FindHandler<IDragHandler>(data.hit)));
        _pointers[event.id] = data;
        return;
    }
    auto found = _pointers.find(event.id);
    if (found == _pointers.end()) return;  // a press that began outside the game, or was forgotten
    PointerEventData& data = found->second;
    // Taken before position is overwritten: going from x 100 to 106 gives a delta of 6.
    data.delta = at - data.position;
    data.position = at;

    if (event.phase == Phase::Move) {
        if (!data.dragged) return;
        if (!StillThere(scenes, data.dragged)) {
            data.dragged = nullptr;
            data.dragging = false;
            return;
        }
        // Measured from where the press began, not from the last move: steps of 6 and then 5
        // pixels the same way make 11 and start the drag. That same event then also sends the
        // first OnDrag.
        if (!data.dragging && glm::length(at - data.pressPosition) >= kDragThreshold) {
            data.dragging = true;
            data.eligibleForClick = false;
            Execute<IBeginDragHandler>(data.dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        }
        if (data.dragging) Execute<IDragHandler>(data.dragged, [&](IDragHandler& h) { h.OnDrag(data); });
        return;
    }

    // Up. Work on a copy: a handler may start another press of the same id.
    PointerEventData ended = data;
    // Removed before any handler runs, so IsPressing is already false inside them and a new press
    // stored by one is not erased.
    _pointers.erase(found);
    ended.hit = RaycastTop(scenes, at);
    if (ended.pressed && StillThere(scenes, ended.pressed)) {
        Execute<IPointerUpHandler>(ended.pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(ended); });
        if (ended.eligibleForClick) {
            auto* click = FindHandler<IPointerClickHandler>(ended.hit);
            // The release must lead up to the same object that was pressed. Letting go over a
            // button's label still clicks the button, while sliding onto another button clicks
            // neither. The object is checked again because OnPointerUp may have destroyed it.
            if (click && ObjectOf(dynamic_cast<Component*>(click)) == ended.pressed && StillThere(scenes, ended.pressed))
                Execute<IPointerClickHandler>(ended.pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(ended); });
        }
    }
    // Sent after up and click, whose handlers may have removed the dragged object.
    if (ended.dragging && ended.dragged && StillThere(scenes, ended.dragged))
        Execute<IEndDragHandler>(ended.dragged, [&](IEndDragHandler& h) { h.OnEndDrag(ended); });
}

}  // namespace engine
