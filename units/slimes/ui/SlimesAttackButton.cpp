/*
 * Drives the slimes button from the state of MapSlimesModel. While enabled it listens to the
 * model: a state change rebuilds everything through UpdateVisibility, a count change moves only
 * the bar. A routine keeps the cooldown text current between those events and refreshes the panels
 * when the time runs out. Interact checks the model again at each press, so what it does follows
 * the state at that moment and not the panel on show.
 */
#include "units/slimes/ui/SlimesAttackButton.h"

#include <memory>
#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowsService.h"
#include "units/core/Unit.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/SlimePortal.h"
#include "units/slimes/SlimesClaimRewardSignal.h"
#include "units/slimes/ui/SlimesInfoPopupRequest.h"
#include "world/camera/CameraController.h"

namespace campfire {

void SlimesAttackButton::ReadFields(SlimesAttackButton& c, const engine::ComponentFields& f) {
    f.ReadRef("_holder", c._holder);
    f.ReadRef("_button", c._button);
    f.ReadRef("_bgStart_Cooldown", c._bgStart_Cooldown);
    f.ReadRef("_bgStart_Ready", c._bgStart_Ready);
    f.ReadRef("_bgClaim", c._bgClaim);
    f.ReadRef("_bgAttack", c._bgAttack);
    f.ReadRef("_timerText", c._timerText);
    f.ReadRef("_progressBar", c._progressBar);
    f.ReadRef("_waveIndex", c._waveIndex);
    f.ReadRef("_counterBG", c._counterBG);
    f.ReadRef("_infoDescription", c._infoDescription);
    f.ReadRef("_aliveSlimeCounter", c._aliveSlimeCounter);
}

void SlimesAttackButton::Inject(engine::di::Injector& injector) {
    _windows = &injector.Get<WindowsService>();
    _slimes = &injector.Get<MapSlimesModel>();
    _claim = &injector.Get<SlimesClaimRewardSignal>();
    _camera = &injector.Get<CameraController>();
}

// A total below 1 counts as 1, which avoids a division by zero: 3 of 12 gives 0.25, 0 of 0 gives
// 0.
float SlimesAttackButton::CounterProgress(int left, int total) {
    const int all = total < 1 ? 1 : total;
    return static_cast<float>(left) / static_cast<float>(all);
}

void SlimesAttackButton::OnEnable() {
    if (_counterBG) _counterBG->SetActive(false);
    // Drawn once by hand, because changes made while the button was disabled did not reach it.
    UpdateVisibility();
    _state = _slimes->OnSlimesStateChanged.Subscribe([this] { UpdateVisibility(); });
    _count = _slimes->OnCountChanged.Subscribe([this] { UpdateCounter(); });
    if (_button) _clicked = _button->OnClicked.Subscribe([this] { Interact(); });
}

void SlimesAttackButton::OnDisable() {
    _state.Reset();
    _count.Reset();
    _clicked.Reset();
    // UpdateVisibility starts the routine again at the next OnEnable if the feature is open.
    StopRoutine(_timer);
}

void SlimesAttackButton::UpdateVisibility() {
    const bool open = _slimes->FeatureReady();
    if (_holder) _holder->SetActive(open);
    // Stopped before the check for an open feature, so a closed one leaves no routine behind and
    // an open one does not get a second.
    StopRoutine(_timer);
    if (!open) return;
    UpdateCounter();
    UpdatePanels();
    if (_waveIndex) _waveIndex->text = "WAVE " + std::to_string(_slimes->AttackWaveIndex());
    if (IsActiveAndEnabled()) _timer = StartRoutine(SlimeTimerRoutine());
}

void SlimesAttackButton::UpdateCounter() {
    if (!_progressBar) return;
    _progressBar->SetProgress(CounterProgress(_slimes->GetSlimesLeftInWave(), _slimes->GetSlimesTotal()));
}

// Exactly one panel is on. An attack comes first, then the chest, then the cooldown, then ready:
// with 12 s on the timer and a chest to claim, only the claim panel shows.
void SlimesAttackButton::UpdatePanels() {
    const bool a = _slimes->IsAttackActive();
    const bool c = _slimes->CanClaimSlimesRewrad();
    const bool t = _slimes->Timer() > 0.f;
    if (_bgStart_Cooldown) _bgStart_Cooldown->SetActive(t && !a && !c);
    if (_bgStart_Ready) _bgStart_Ready->SetActive(!a && !c && !t);
    if (_bgClaim) _bgClaim->SetActive(c && !a);
    if (_bgAttack) _bgAttack->SetActive(a);
}

// Ends itself at zero and switches the panels from cooldown to ready without waiting for a state
// change. A later cooldown needs UpdateVisibility to start it again.
engine::Routine SlimesAttackButton::SlimeTimerRoutine() {
    for (;;) {
        if (_slimes->Timer() <= 0.f) {
            UpdatePanels();
            co_return;
        }
        if (_timerText) _timerText->text = TextFormatterExtensions::exToHumanTimeFormat(_slimes->Timer());
        co_await engine::WaitSeconds{kTimerStep};
    }
}

void SlimesAttackButton::Focus(const glm::vec3& point) {
    CameraController* camera = _camera;
    CameraFocusParams params;
    params.LookPoint = point;
    // Passing the current zoom keeps the player's zoom while the camera moves.
    params.Zoom = camera->CurrentZoomValue();
    params.Time = kFocusTime;
    // Captures the camera and not the button, which may be gone or disabled when the move ends.
    params.OnComplete = [camera] { camera->FocusStop(false, false); };
    camera->Focus(params);
}

// The order of the checks is the priority of the actions. A living slime is looked for first; if
// none is found, the press falls through to the checks below.
void SlimesAttackButton::Interact() {
    if (_slimes->HasSlimesLeft()) {
        if (Unit* slime = _slimes->GetCloststToCampfireSlime()) {
            Focus(slime->Position());
            return;
        }
    }
    if (_slimes->IsAttackActive()) {
        // Without a portal the press does nothing, but it still returns, so neither the claim nor
        // the popup can follow during an attack.
        if (SlimePortal* portal = _slimes->GetCloststToCampfirePortal()) Focus(portal->Position());
        return;
    }
    if (_slimes->CanClaimSlimesRewrad()) {
        _claim->Dispatch();
        return;
    }
    _windows->RequestWindow(std::make_shared<SlimesInfoPopupRequest>());
}

}  // namespace campfire
