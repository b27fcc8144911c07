#pragma once

#include <mutex>
#include <vector>

#include "engine/input/InputEvents.h"

namespace engine::input {

// The backend pushes, the engine drains once per frame, in arrival order. Locked because a
// phone may deliver lifecycle events (pause) from another thread.
class InputQueue {
public:
    void Push(const InputEvent& event);
    std::vector<InputEvent> Drain();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<InputEvent> _events;
};

}  // namespace engine::input
