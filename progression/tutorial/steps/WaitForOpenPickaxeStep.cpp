/*
 * Finishes in Start if the pickaxe activity is already on or absent, and otherwise waits for it to
 * turn on.
 */
#include "progression/tutorial/steps/WaitForOpenPickaxeStep.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "ui/hud/IPickaxeActivity.h"

namespace campfire {

void WaitForOpenPickaxeStep::Inject(engine::di::Injector& injector) { _activity = injector.TryGet<IPickaxeActivity>(); }

void WaitForOpenPickaxeStep::Start() {
    if (!_activity || _activity->IsPickaxeActive()) {
        if (!_activity) engine::log::Warning("TUTORIAL :: no expedition to wait for");
        FinishStep();
        return;
    }
    _changes = _activity->SubscribePickaxeActivity([this](bool active) {
        // The callback is told of both changes; one to false leaves the subscription in place, so
        // the wait goes on.
        if (!active) return;
        _changes.Reset();
        FinishStep();
    });
}

void WaitForOpenPickaxeStep::Dispose() {
    _changes.Reset();
}

}  // namespace campfire
