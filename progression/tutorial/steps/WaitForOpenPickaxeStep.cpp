#include "progression/tutorial/steps/WaitForOpenPickaxeStep.h"

#include "engine/di/Injector.h"
#include "ui/hud/IPickaxeActivity.h"

namespace campfire {

void WaitForOpenPickaxeStep::Inject(engine::di::Injector& injector) {
    _pickaxe = injector.TryGet<IPickaxeActivity>();
}

void WaitForOpenPickaxeStep::Start() {
    if (!_pickaxe || _pickaxe->IsPickaxeActive()) {
        FinishStep();
        return;
    }
    _subscription = _pickaxe->SubscribePickaxeActivity([this](bool active) {
        if (!active) return;
        _subscription.Reset();
        FinishStep();
    });
}

void WaitForOpenPickaxeStep::Dispose() {
    _subscription.Reset();
}

}  // namespace campfire
