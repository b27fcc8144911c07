/*
 * Fills the slimes popup and keeps its cooldown live. OnOpened reads the wave and the chest
 * progress once, sets the panels and subscribes the buttons. While a cooldown runs,
 * CooldownRoutine polls the model, moves the bar and the time text, and at the end calls
 * UpdateState and UpdateButtons to bring back the start button. The start and skip buttons only
 * send signals; the popup does not change the model itself.
 */
#include "units/slimes/ui/SlimesInfoPopup.h"

#include <cmath>
#include <string>

#include "base/enums/eStorageItem.h"
#include "base/format/TextFormatterExtensions.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/widgets/UIProgressBar.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/SlimesAttackStartSignal.h"
#include "units/slimes/SlimesWaveReduceCooldownSignal.h"
#include "units/slimes/ui/SlimesProgressNode.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void SlimesInfoPopup::ReadFields(SlimesInfoPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadRef("_startButton", c._startButton);
    f.ReadRef("_skipRV", c._skipRV);
    f.ReadRef("_skipRVVisuals", c._skipRVVisuals);
    f.ReadRef("_startAttackState", c._startAttackState);
    f.ReadRef("_reduceTimeState", c._reduceTimeState);
    f.ReadRef("_cooldownProgress", c._cooldownProgress);
    f.ReadRef("_cooldownTimeLeft", c._cooldownTimeLeft);
    f.ReadRef("_reduceTimBy", c._reduceTimBy);
    f.ReadRef("_waveName", c._waveName);
    f.ReadRef("_rewardInfoLabel", c._rewardInfoLabel);
    f.ReadRefs("_progressNodes", c._progressNodes);
}

void SlimesInfoPopup::Inject(engine::di::Injector& injector) {
    Context.MapSlimesModel = &injector.Get<campfire::MapSlimesModel>();
    // Bound by the crafting subsystem, above units; none: the popup offers no time skip.
    Context.RewardedModel = injector.TryGet<IRewardedTimeSkips>();
    Context.StorageModel = &injector.Get<campfire::StorageModel>();
    Context.SlimesAttackStartSignal = &injector.Get<campfire::SlimesAttackStartSignal>();
    Context.SlimesWaveReduceCooldownSignal = &injector.Get<campfire::SlimesWaveReduceCooldownSignal>();
}

// Empties each pointer at once. The methods that use the context test for null, so a late call
// finds nothing to act on.
void SlimesInfoPopup::Uninject() { Context = {}; }

void SlimesInfoPopup::OnOpened() {
    MapSlimesModel* slimes = Context.MapSlimesModel;
    if (!slimes) return;
    if (const SlimeWaveInfo* w = slimes->GetWaveInfo()) _waveInfo = *w;
    _waveIdx = slimes->AttackWaveIndex();
    _waveRewradTarget = slimes->RewardWave();
    // For wave 8 in a cycle of 5, two waves are done: the label asks for 3 more and the first two
    // nodes are marked.
    _waveRewradCurrent = WavesDoneInCycle(_waveIdx, _waveRewradTarget);
    if (_waveName) _waveName->text = "WAVE " + std::to_string(_waveIdx);
    if (_rewardInfoLabel)
        _rewardInfoLabel->text = "Defeat " + std::to_string(_waveRewradTarget - _waveRewradCurrent) + " more waves to open the chest";
    UpdateState();
    UpdateButtons();
    for (std::size_t i = 0; i < _progressNodes.size(); ++i)
        if (_progressNodes[i]) _progressNodes[i]->SetCompleted(static_cast<int>(i) < _waveRewradCurrent);
    // Drops subscriptions of an earlier opening, so a button does not answer twice.
    Unsubscribe();
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
    if (_startButton) _start = _startButton->OnClicked.Subscribe([this] { OnStartAttack(); });
    if (_skipRV) _skip = _skipRV->OnClicked.Subscribe([this] { OnReduceTime(); });
    if (Context.StorageModel)
        _currency = Context.StorageModel->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            // The storage event fires for other items too, and only the ticket count affects this
            // button.
            if (item == eStorageItem::AdTicket) UpdateRvButton();
        });
}

// Stops the polling and the handlers before the window goes, so neither touches it while it is
// closing.
void SlimesInfoPopup::OnBeforeClose() {
    StopRoutine(_cooldown);
    Unsubscribe();
}

void SlimesInfoPopup::Unsubscribe() {
    _close.Reset();
    _start.Reset();
    _skip.Reset();
    _currency.Reset();
}

void SlimesInfoPopup::OnStartAttack() {
    if (Context.SlimesAttackStartSignal) Context.SlimesAttackStartSignal->Dispatch();
    Close();
}

// Nothing is redrawn here. If the cooldown gets shorter, the running routine reads the new time at
// its next step.
void SlimesInfoPopup::OnReduceTime() {
    if (Context.SlimesWaveReduceCooldownSignal) Context.SlimesWaveReduceCooldownSignal->Dispatch();
}

bool SlimesInfoPopup::CooldownRoutineRunning() const { return GetRuntime().Routines().IsRunning(_cooldown); }

// Safe to call repeatedly in any state: the old routine is stopped before a new one may start. An
// inactive window gets the bar's visibility but no routine.
void SlimesInfoPopup::UpdateState() {
    const bool cooling = Context.MapSlimesModel && Context.MapSlimesModel->Timer() > 0.f;
    if (_cooldownProgress) _cooldownProgress->Object().SetActive(cooling);
    StopRoutine(_cooldown);
    if (cooling && IsActiveAndEnabled()) _cooldown = StartRoutine(CooldownRoutine());
}

// The start and skip panels exclude each other, and the timer alone decides between them.
void SlimesInfoPopup::UpdateButtons() {
    MapSlimesModel* slimes = Context.MapSlimesModel;
    const bool cooling = slimes && slimes->Timer() > 0.f;
    if (_startAttackState) _startAttackState->SetActive(!cooling);
    if (_reduceTimeState) _reduceTimeState->SetActive(cooling);
    // The amount comes from the full length of the cooldown, not from the time left.
    // SlimesWaveReduceCooldownCommand computes its skip from the same value, so the two must
    // change together for the label to match what is taken off.
    if (_reduceTimBy && slimes && Context.RewardedModel)
        _reduceTimBy->text = "-" + TextFormatterExtensions::exToHumanTimeFormat(Context.RewardedModel->GetSkipTimeByRV(slimes->TimerTotal()));
}

// Without a rewarded service both flags are false, so neither a video nor a ticket is offered.
void SlimesInfoPopup::UpdateRvButton() {
    IRewardedTimeSkips* rewarded = Context.RewardedModel;
    UIButtonVisualsRV::ShowVideoOrTicket(_skipRV, _skipRVVisuals, rewarded && rewarded->IsRewardedReady(), rewarded && rewarded->CanUseAdTicket());
}

engine::Routine SlimesInfoPopup::CooldownRoutine() {
    MapSlimesModel* slimes = Context.MapSlimesModel;
    if (!slimes) co_return;
    float left = slimes->Timer();
    // A total of 0 is replaced by 1 to keep the division valid. With 60 s left of 240 the bar
    // stands at 0.75, so it fills up as the wait passes.
    const float full = slimes->TimerTotal() > 0.f ? slimes->TimerTotal() : 1.f;
    if (_cooldownProgress) _cooldownProgress->SetProgress(1.f - left / full);
    int lastShown = 0;
    auto& tweens = GetRuntime().Tweens();
    for (;;) {
        // Tests the time read in the previous pass. When the timer reaches zero, the bar therefore
        // gets one more step to glide to full before the panels switch.
        if (left <= 0.f) {
            if (_cooldownProgress) _cooldownProgress->SetProgress(1.f);
            UpdateState();
            UpdateButtons();
            co_return;
        }
        left = slimes->Timer();
        const int seconds = static_cast<int>(left);  // whole seconds: 9.7 left is second 9
        // The loop runs four times a second, but the text and the video button are refreshed only
        // when the whole second changes.
        if (seconds != lastShown) {
            if (_cooldownTimeLeft) _cooldownTimeLeft->text = TextFormatterExtensions::exToHumanTimeFormat(left);
            lastShown = seconds;
            UpdateRvButton();
        }
        if (_cooldownProgress) {
            UIProgressBar* bar = _cooldownProgress;
            // The previous step's tween may not have finished, and two tweens on one bar would
            // pull it to different values.
            tweens.Kill(bar);
            // Linear and exactly one step long, so that successive tweens join into an even
            // movement.
            tweens.To<float>([bar] { return bar->Progress(); }, [bar](const float& v) { bar->SetProgress(v); }, 1.f - left / full, kStep)
                .SetEase(engine::anim::EaseCurve::Linear)
                .SetTarget(bar)
                .SetLifeObject(&bar->Object());
        }
        co_await engine::WaitSeconds{kStep};
    }
}

}  // namespace campfire
