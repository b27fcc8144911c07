#pragma once

#include <functional>
#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/View.h"
#include "engine/routines/Routine.h"

namespace campfire {

// Runs timed routines for objects that are not scene components (models, commands). Lives on
// a scene object that survives scene loads, so its routines tick through every scene change.
class CoroutineProviderService : public engine::di::View {
public:
    // The routine's first step has already run; returns its handle.
    engine::RoutineHandle Run(engine::Routine routine);
    template <class F>
        requires std::is_invocable_r_v<engine::Routine, F>
    engine::RoutineHandle Run(F callable) {
        return Run(engine::Routine::From(std::move(callable)));
    }
    // Stops the routine and clears the handle; a cleared handle is ignored.
    void Stop(engine::RoutineHandle& handle);

    // Calls `func` after `delay` seconds of game time.
    engine::RoutineHandle RunAfterTime(float delay, std::function<void()> func);
    // Calls `func` after `frames` frames; at once (inside the call) for 0 or less. The name keeps
    // the spelling every caller of the shipped game uses: do not correct it.
    engine::RoutineHandle RuntAfterFrames(int frames, std::function<void()> func);
    // Calls `func` during the routine pass of the next frame.
    engine::RoutineHandle RunNextFrame(std::function<void()> func);

    // The same, cancelled when the returned subscription goes (or ended quietly once this
    // service and its routines are gone).
    engine::Subscription AfterTime(float delay, std::function<void()> func);
    engine::Subscription AfterFrames(int frames, std::function<void()> func);
    engine::Subscription NextFrame(std::function<void()> func);

private:
    engine::Subscription Hold(engine::RoutineHandle handle);

    // Owns nothing; subscriptions watch it to end quietly once the service is gone.
    std::shared_ptr<CoroutineProviderService> _self{this, [](CoroutineProviderService*) {}};
};

}  // namespace campfire
