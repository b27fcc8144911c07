#pragma once

#include <mutex>
#include <vector>

#include "engine/input/ActiveTouches.h"
#include "engine/input/InputEvents.h"

namespace engine::input {

// The backend pushes, the engine drains once per frame, in arrival order. Locked because a
// phone may deliver lifecycle events (pause) from another thread.
//
// BeginFrame moves what arrived since the last frame into the frame's events, which every
// reader of that frame sees (the UI event system, the game's touch service); the fingers
// down are kept up to date from them.
class InputQueue {
public:
    void Push(const InputEvent& event);
    std::vector<InputEvent> Drain();
    bool Empty() const;

    // Takes only the application events out of what is pending (the loop handles them before
    // the frame runs); the rest waits for BeginFrame.
    std::vector<AppEvent> TakeAppEvents();

    void BeginFrame();
    const std::vector<InputEvent>& FrameEvents() const { return _frame; }
    const ActiveTouches& Touches() const { return _touches; }
    // The back key went down this frame (once per press).
    bool BackPressed() const { return _backPressed; }
    // Forgets every finger (focus lost mid-press): the next frame sees the screen untouched.
    void ReleaseAll();

private:
    mutable std::mutex _mutex;
    std::vector<InputEvent> _events;
    std::vector<InputEvent> _frame;
    ActiveTouches _touches;
    bool _backPressed = false;
};

}  // namespace engine::input
