#pragma once

#include "engine/routines/Routine.h"

namespace campfire {

// A wait that some other code ends: a routine waiting on it resumes after SetFinish.
// Reusable: Restore makes it hold routines again. The routine must not outlive it.
class CustomWait {
public:
    void SetFinish() { _finished = true; }
    void Restore() { _finished = false; }
    bool IsFinished() const { return _finished; }
    bool KeepWaiting() const { return !_finished; }

    // For `auto wait = custom.Until(); co_await wait;`.
    engine::WaitUntil Until() const {
        return engine::WaitUntil{[this] { return !KeepWaiting(); }};
    }

private:
    bool _finished = false;
};

}  // namespace campfire
