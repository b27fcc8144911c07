/*
 * Builds a queue of tutorial steps for one survivor and plays it to the end. StartDialog fills and
 * injects the queue, then CheckNextStep moves one step at a time into _current; each step's
 * callback leads back there. When the queue runs dry, CompleteDialog raises the event with the
 * survivor's id. Finished steps are parked in _done, because a step may still be executing when it
 * reports its end.
 */
#include "progression/dialogs/DialogsModel.h"

#include "core/configs/ConfigsProviderService.h"
#include "core/overlays/UiOverlayInputBlockerController.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/dialogs/SurvivorsDialogsConfig.h"
#include "progression/tutorial/TutorialModel.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/EnableSurvivorUnlockStep.h"
#include "progression/tutorial/steps/MoveCameraStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowBottomShadingStep.h"
#include "progression/tutorial/steps/WaitForSurvivorFinishUnlockStep.h"

namespace campfire {

DialogsModel::DialogsModel(engine::di::Injector& injector) : _injector(injector) {
    if (auto* configs = injector.TryGet<ConfigsProviderService>()) _config = SurvivorsDialogsConfig::Get(*configs);
}

DialogsModel::~DialogsModel() {
    // Only the running step needs Dispose; the queued ones were never started.
    if (_current) _current->Dispose();
}

void DialogsModel::StartDialog(int survivorId) {
    _isDialogActive = true;
    _survivorId = survivorId;
    _steps.clear();
    const SurvivorsDialogConfig* dialog = _config ? _config->GetDialogConfig(survivorId) : nullptr;
    if (!dialog)
        engine::log::Error("DIALOGS :: no dialog for survivor " + std::to_string(survivorId) + "; his unlock plays without one");
    if (auto* blocker = _injector.TryGet<UiOverlayInputBlockerController>()) blocker->Unblock();

    _steps.push_back(std::make_unique<BlockInputStep>(true));
    if (dialog) _steps.push_back(std::make_unique<MoveCameraStep>(dialog->CameraPosition, 8.f, 1.f));
    _steps.push_back(std::make_unique<EnableSurvivorUnlockStep>(survivorId));
    // The phrases are queued behind this wait, so nobody speaks before the unlock is over.
    _steps.push_back(std::make_unique<WaitForSurvivorFinishUnlockStep>(survivorId));
    auto* tutorial = _injector.TryGet<TutorialModel>();
    const bool disabled = tutorial && tutorial->DialogsDisabled();
    if (dialog && !disabled) {
        _steps.push_back(std::make_unique<PauseGameStep>(true));
        _steps.push_back(std::make_unique<ShowBottomShadingStep>(true, true));
        _steps.push_back(std::make_unique<BlockInputStep>(false));
        for (const auto& phrase : dialog->DialogPhrases) {
            const bool main = phrase.IsMainSurvivorPhrase;
            // For survivor 3, a main survivor's phrase passes false and id 0, the newcomer's
            // passes true and id 3.
            _steps.push_back(std::make_unique<DialogTutorialStep>(!main, true, false, false, phrase.Text, eDialogCharacterType::Survivor,
                                                                  main ? 0 : survivorId, false));
        }
        _steps.push_back(std::make_unique<PauseGameStep>(false));
        _steps.push_back(std::make_unique<ShowBottomShadingStep>(false, false));
    } else {
        // Without phrases the input block from the first step must still be lifted, or the player
        // would stay locked out.
        _steps.push_back(std::make_unique<BlockInputStep>(false));
    }
    // All steps are injected before the first one starts, since a single CheckNextStep call can
    // run through several.
    for (auto& step : _steps) step->Inject(_injector);
    CheckNextStep();
}

void DialogsModel::CheckNextStep() {
    // The last finished step may still be inside its own callback (a dialog started from the
    // end of another): only the ones before it can go.
    if (!_running && _done.size() > 1) _done.erase(_done.begin(), _done.end() - 1);
    if (_current) {
        _current->Dispose();
        // Moved and not destroyed: the call may come from this step's own callback, which still
        // has to return into it.
        _done.push_back(std::move(_current));
    }
    // A step that ends inside its Start comes back here: the loop below takes the next one.
    if (_running) return;
    _running = true;
    // If a step ends inside Start, the nested call empties _current and returns at the _running
    // check; this loop then sees null and takes the next step.
    while (!_current && !_steps.empty()) {
        _current = std::move(_steps.front());
        _steps.erase(_steps.begin());
        ATutorialStep* step = _current.get();
        step->SetCallback([this, step] {
            // A late or repeated callback from a step that is no longer current is ignored.
            if (_current.get() == step) CheckNextStep();
        });
        step->Start();
    }
    _running = false;
    if (!_current && _steps.empty()) CompleteDialog();
}

void DialogsModel::CompleteDialog() {
    _steps.clear();
    if (!_isDialogActive) return;
    // Cleared before the event, so a listener sees the dialog as over and may start another.
    _isDialogActive = false;
    OnDialogCompleted.Raise(_survivorId);
}

}  // namespace campfire
