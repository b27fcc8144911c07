/*
 * Decides what a tap on a survivor unit does. Clicked finds the survivor record by the unit's
 * ConfigID and tries the gathering speed-up first; only when that does not apply does it send the
 * window service a request carrying both the record and the unit, and then tell the tutorial's
 * button handler, if the object has one.
 */
#include "survivors/unit/UnitWindow.h"

#include <memory>
#include <string>

#include "core/tutorial/ITutorialProgress.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/SurvivorUpgradeWindowRequest.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/windows/WindowsService.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/resources/UnitResources.h"

namespace campfire {

void UnitWindow::Inject(engine::di::Injector& injector) {
    _survivors = &injector.Get<SurvivorsModel>();
    _windows = &injector.Get<WindowsService>();
    _tutorials = injector.TryGet<ITutorialProgress>();  // bound by the tutorials, above the survivors
}

void UnitWindow::Clicked() {
    if (!_unit || !_survivors) return;
    Survivor* survivor = _survivors->GetSurvivor(_unit->ConfigID);
    if (!survivor || survivor->State() != eState::Unlocked) return;
    // While this tutorial runs the speed-up is passed over, so a tap on a gathering survivor still
    // opens the window and reaches the handler at the end.
    const bool salesTutorial = _tutorials && _tutorials->CurrentTutorialRunning() == eTutorials::T2_ResourceSales;
    UnitResources* resources = _unitModules ? _unitModules->Resources : nullptr;
    // Once the speed-up is running, a further tap falls through to the window.
    if (!salesTutorial && resources && resources->IsCollectingResource() && !resources->IsCollectionSpeedUp()) {
        resources->ClickSpeedUpExternal();
        return;
    }
    if (!_windows) {
        engine::log::Error("SURVIVORS :: survivor " + std::to_string(_unit->ConfigID) + " tapped without a window service");
        return;
    }
    auto request = std::make_shared<SurvivorUpgradeWindowRequest>();
    request->Survivor = survivor;
    request->Unit = _unit;
    _windows->RequestWindow(std::move(request));
    // The sales tutorial waits for this tap on the player's castaway.
    if (auto* handler = GetComponent<TutorialButtonsHandler>()) handler->ButtonClick();
}

}  // namespace campfire
