/*
 * Starts a routine that waits for the requested time and a ready console, then runs the line once.
 */
#include "core/debug/DebugConsoleLine.h"

#include "core/debug/DebugConsole.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/FrameClock.h"

namespace campfire {

void DebugConsoleLine::Schedule(engine::Runtime& runtime, std::string line, double atSeconds) {
    engine::Runtime* rt = &runtime;
    runtime.Routines().Start([rt, line, atSeconds]() -> engine::Routine {
        engine::WaitUntil due{[rt, atSeconds] {
            // Unscaled time, so game speed does not shift the moment; before it, the console is
            // not even looked up.
            if (rt->Time().UnscaledTime() < atSeconds) return false;
            auto* console = rt->Injection().TryGet<DebugConsole>();  // none until the game context binds it
            // Setup alone is not enough: the line also waits until the cheats container is handed
            // over.
            return console && console->IsSetUp() && console->Cheats();
        }};
        co_await due;
        rt->Injection().Get<DebugConsole>().Run(line);
    });
}

}  // namespace campfire
