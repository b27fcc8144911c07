#include "survivors/unit/UnitWindow.h"

#include <string>

#include "core/tutorial/ITutorialProgress.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/resources/UnitResources.h"

namespace campfire {

void UnitWindow::Inject(engine::di::Injector& injector) {
    _survivors = injector.TryGet<SurvivorsModel>();
    _tutorials = injector.TryGet<ITutorialProgress>();
}

void UnitWindow::Clicked() {
    if (!_unit || !_survivors) return;
    const Survivor* survivor = _survivors->GetSurvivor(_unit->ConfigID);
    if (!survivor || survivor->State() != eState::Unlocked) return;
    const bool salesTutorial = _tutorials && _tutorials->CurrentTutorialRunning() == eTutorials::T2_ResourceSales;
    UnitResources* resources = _unitModules ? _unitModules->Resources : nullptr;
    if (!salesTutorial && resources && resources->IsCollectingResource() && !resources->IsCollectionSpeedUp()) {
        ++_speedUps;
        resources->ClickSpeedUpExternal();
        return;
    }
    // The survivor's upgrade window has no screen yet: the tap is counted and told.
    ++_windowRequests;
    engine::log::Info("SURVIVORS :: survivor " + std::to_string(_unit->ConfigID) + " tapped: its upgrade window is not built yet");
}

}  // namespace campfire
