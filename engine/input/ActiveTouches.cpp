#include "engine/input/ActiveTouches.h"

#include <algorithm>

namespace engine::input {

void ActiveTouches::Apply(const PointerEvent& event) {
    auto found = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == event.id; });
    const glm::vec2 position{event.x, event.y};
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            // A repeated down (a lost up) moves the finger rather than doubling it.
            if (found != _touches.end()) found->position = position;
            else _touches.push_back({event.id, position});
            break;
        case PointerEvent::Phase::Move:
            if (found != _touches.end()) found->position = position;
            break;
        case PointerEvent::Phase::Up:
            if (found != _touches.end()) _touches.erase(found);
            break;
    }
}

void ActiveTouches::Apply(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) Apply(*pointer);
}

}  // namespace engine::input
