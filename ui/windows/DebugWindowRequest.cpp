#include "ui/windows/DebugWindowRequest.h"

#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/FrameClock.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void DebugWindowRequest::Schedule(engine::Runtime& runtime, std::string windowClass, double atSeconds) {
    engine::Runtime* rt = &runtime;
    runtime.Routines().Start([rt, windowClass, atSeconds]() -> engine::Routine {
        // The windows come with the game scene: wait for it rather than fail before it loads.
        engine::WaitUntil due{[rt, atSeconds] {
            return rt->Time().UnscaledTime() >= atSeconds && rt->Injection().TryGet<WindowsService>() != nullptr;
        }};
        co_await due;
        engine::log::Info("WINDOWS :: debug request for [" + windowClass + "]");
        rt->Injection().Get<WindowsService>().RequestWindowByName(windowClass);
    });
}

}  // namespace campfire
