#include "engine/input/InputQueue.h"

namespace engine::input {

void InputQueue::Push(const InputEvent& event) {
    std::lock_guard lock(_mutex);
    _events.push_back(event);
}

std::vector<InputEvent> InputQueue::Drain() {
    std::lock_guard lock(_mutex);
    std::vector<InputEvent> out;
    out.swap(_events);
    return out;
}

bool InputQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _events.empty();
}

}  // namespace engine::input
