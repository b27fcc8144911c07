#include "engine/input/InputQueue.h"

#include <algorithm>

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

std::vector<AppEvent> InputQueue::TakeAppEvents() {
    std::lock_guard lock(_mutex);
    std::vector<AppEvent> out;
    for (const InputEvent& e : _events)
        if (const auto* app = std::get_if<AppEvent>(&e)) out.push_back(*app);
    std::erase_if(_events, [](const InputEvent& e) { return std::holds_alternative<AppEvent>(e); });
    return out;
}

void InputQueue::BeginFrame() {
    {
        std::lock_guard lock(_mutex);
        _frame.clear();
        _frame.swap(_events);
    }
    _backPressed = false;
    for (const InputEvent& e : _frame) {
        _touches.Apply(e);
        if (const auto* key = std::get_if<KeyEvent>(&e); key && key->key == KeyEvent::Key::Back) _backPressed = true;
    }
}

void InputQueue::ReleaseAll() {
    for (const auto& touch : _touches.Touches())
        Push(PointerEvent{PointerEvent::Phase::Up, touch.id, touch.position.x, touch.position.y});
}

}  // namespace engine::input
