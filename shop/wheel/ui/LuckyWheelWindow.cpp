/*
 * Runs one visit to the wheel, from opening to payout. OnOpened fetches the rewards with the
 * winning index already chosen, and UpdateRewards turns that index into start and target angles. A
 * click leads to StartSpin, then SpinStep moves the wheel frame by frame until FinishSpin pays out
 * and prepares the next spin. _spinActive keeps model events from refreshing the buttons while the
 * wheel turns, and _gettingReward marks a payout still owed, so that stopping and closing cannot
 * both grant it.
 */
#include "shop/wheel/ui/LuckyWheelWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "base/enums/eStorageItem.h"
#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "shop/rewarded/RewardedModel.h"
#include "shop/rewarded/ShowAdWithResultSignal.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "shop/wheel/ui/LuckyWheelSlot.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/tweens/Ease.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void LuckyWheelWindow::ReadFields(LuckyWheelWindow& c, const engine::ComponentFields& f) {
    f.ReadRef("_close", c._close);
    f.ReadObject("_wheelOrigin", c._wheelOrigin);
    f.ReadRefs("_slots", c._slots);
    f.ReadRef("_spinsCount", c._spinsCount);
    f.ReadRef("_spinRV", c._spinRV);
    f.ReadRef("_spinRVVisuals", c._spinRVVisuals);
    f.ReadRef("_spinFree", c._spinFree);
    f.ReadRef("_spinUnavailable", c._spinUnavailable);
    f.ReadObject("_cooldownHolder", c._cooldownHolder);
    f.ReadRef("_cooldownTimer", c._cooldownTimer);
    f.Read("_animRotateAngle", c._animRotateAngle);
    f.Read("_animRotateRandom", c._animRotateRandom);
    f.Read("_animRotateTime", c._animRotateTime);
}

void LuckyWheelWindow::Inject(engine::di::Injector& injector) {
    Context.Audio = injector.TryGet<AudioService>();
    Context.Wheel = injector.TryGet<RewardedLuckyWheelModel>();
    Context.Rewarded = injector.TryGet<RewardedModel>();
    Context.Storage = injector.TryGet<StorageModel>();
    Context.Configs = injector.TryGet<ConfigsProviderService>();
    Context.ShowAd = injector.TryGet<ShowAdWithResultSignal>();
}

void LuckyWheelWindow::Uninject() { Context = {}; }

void LuckyWheelWindow::OnOpened() {
    _rewards = Context.Wheel ? Context.Wheel->GetRewardsInfo() : LuckyWheelRewardsInfo{};
    // UpdateRewards computes the angles from _targetIndex, so the index must be set first.
    _targetIndex = _rewards.SelectedIndex;
    _spinActive = _gettingReward = false;
    _countdownActive = false;
    if (_spinUnavailable) _spinUnavailable->SetInteractivity(false);
    UpdateRewards();
    UpdateButtons();
    Unsubscribe();
    if (_close) _closeClick = _close->OnClicked.Subscribe([this] { Close(); });
    if (_spinRV) _rvClick = _spinRV->OnClicked.Subscribe([this] { ClickOnVideoSpin(); });
    if (_spinFree) _freeClick = _spinFree->OnClicked.Subscribe([this] { ClickOnFreeSpin(); });
    if (Context.Storage)
        _currency = Context.Storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            if (item == eStorageItem::AdTicket) RefreshTicketLook();
        });
    if (Context.Rewarded)
        _status = Context.Rewarded->OnRewardedStatusChanged.Subscribe([this] {
            // UpdateButtons would make a spin button clickable again mid-spin; FinishSpin
            // refreshes the buttons anyway.
            if (!_spinActive) UpdateButtons();
        });
    if (Context.Wheel)
        _cooldown = Context.Wheel->OnCooldown.Subscribe([this] {
            if (!_spinActive) UpdateButtons();
        });
}

void LuckyWheelWindow::UpdateRewards() {
    const std::size_t shown = std::min(_slots.size(), _rewards.Rewards.size());
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]) continue;
        // A slot without a reward would show a stale one: it stays hidden.
        _slots[i]->Object().SetActive(i < shown);
        if (i >= shown) continue;
        _slots[i]->SetData(_rewards.Rewards[i], Context);
        _slots[i]->StartBlink(kBlinkStep * static_cast<float>(i));
    }
    if (_rewards.Rewards.size() != _slots.size())
        engine::log::Warning("WHEEL :: " + std::to_string(_rewards.Rewards.size()) + " rewards for " + std::to_string(_slots.size()) +
                             " slots; " + std::to_string(shown) + " shown");
    // The circle is divided by slots, not by rewards, so hidden slots keep their place: with 8
    // slots, index 2 lies at 90 degrees. No slots would mean dividing by zero.
    const float n = static_cast<float>(_slots.size());
    if (n <= 0.f) return;
    const float step = 360.f / n * static_cast<float>(_targetIndex);
    // The random part shifts only the start, so the length of the turn varies while the landing
    // stays on the slot.
    const float r = GetRuntime().GetRandom().Range(-_animRotateRandom, _animRotateRandom);
    _targetRotation = glm::vec3(0.f, 0.f, step);
    // The turn covers WheelAngle() + _animRotateAngle - r degrees. With 8 slots, index 2, the
    // wheel at 0, an _animRotateAngle of 1440 and r = 30, it runs from -1320 to 90, which is 1410
    // degrees.
    _startRotation = glm::vec3(0.f, 0.f, step - WheelAngle() - _animRotateAngle + r);
}

void LuckyWheelWindow::UpdateButtons() {
    const bool free = Context.Wheel && Context.Wheel->IsFreeSpinAvailable();
    const bool any = Context.Wheel && Context.Wheel->IsAnySpinAvailable();
    // A free spin needs stock too, so the three states exclude each other. With 2 spins left and
    // the free timer at 30 seconds, free is false and any is true: the video button shows.
    const bool video = !free && any;
    const bool cooldown = !free && !any;
    if (_spinFree) {
        _spinFree->Object().SetActive(free);
        _spinFree->SetInteractivity(free);
    }
    if (_spinRV) {
        _spinRV->Object().SetActive(video);
        if (video) _spinRV->SetInteractivity(Context.Rewarded && (Context.Rewarded->CanUseAdTicket() || Context.Rewarded->IsRewardedReady()));
    }
    if (video) RefreshTicketLook();
    if (_spinUnavailable) _spinUnavailable->Object().SetActive(cooldown);
    if (_cooldownHolder) _cooldownHolder->SetActive(cooldown);
    _countdownActive = false;
    if (cooldown) {
        _countdownActive = true;
        // Fills the label at once. This cannot loop: CountdownTick calls back only when spins are
        // in stock, and then cooldown is false.
        CountdownTick();
    }
    if (_spinsCount && Context.Wheel)
        _spinsCount->text = "SPIN " + std::to_string(Context.Wheel->AvailableSpins()) + "/" + std::to_string(Context.Wheel->TotalSpins());
}

void LuckyWheelWindow::RefreshTicketLook() {
    if (_spinRVVisuals) _spinRVVisuals->SetAvailableTicket(Context.Rewarded && Context.Rewarded->CanUseAdTicket());
}

void LuckyWheelWindow::CountdownTick() {
    _countdownIn = kCountdownStep;
    if (!Context.Wheel) return;
    if (Context.Wheel->AvailableSpins() > 0) {
        UpdateButtons();
        return;
    }
    const float free = Context.Wheel->FreeTimerCooldown();
    const float ad = Context.Wheel->RVTimerCooldown();
    // Shows the timer that adds a spin sooner, skipping a free timer that is not running: free 40
    // and ad 90 give 40, free 0 and ad 90 give 90.
    const float shown = free > 0.f && free < ad ? free : ad;
    if (_cooldownTimer) _cooldownTimer->text = TextFormatterExtensions::exToHumanTimeFormat(shown);
}

void LuckyWheelWindow::ClickOnFreeSpin() { StartSpin(); }

void LuckyWheelWindow::ClickOnVideoSpin() {
    if (!Context.ShowAd) {
        engine::log::Warning("WHEEL :: no video signal; the spin cannot start");
        return;
    }
    engine::SceneObject* self = &Object();
    RequestAd request;
    request.Placement = eRewardedPlacement::lucky_wheel;
    // The answer may come after the window closed: only an open window spins.
    request.OnSuccess = [this, self] {
        // StartSpin tests the stock and a running spin again, since both may have changed while
        // the ad played.
        if (self->ActiveInHierarchy() && Context.Wheel) StartSpin();
    };
    request.OnFail = [this, self] {
        if (self->ActiveInHierarchy() && Context.Wheel) UpdateButtons();
    };
    Context.ShowAd->Dispatch(request);
}

void LuckyWheelWindow::StartSpin() {
    // Without a selected reward there would be nothing to grant, so no spin starts.
    if (_spinActive || !Context.Wheel || !Context.Wheel->IsAnySpinAvailable() || !_rewards.Selected()) return;
    if (Context.Audio) Context.Audio->PlaySound(eSoundType::UIDefaultTap);
    _spinActive = _gettingReward = true;
    if (_spinRV) _spinRV->SetInteractivity(false);
    if (_spinFree) _spinFree->SetInteractivity(false);
    _timeLeft = _animRotateTime;
    SpinStep(GetRuntime().Time().DeltaTime());
}

void LuckyWheelWindow::Update() {
    if (_spinActive) SpinStep(GetRuntime().Time().DeltaTime());
    if (_countdownActive) {
        // Unscaled time keeps the label refreshing while game time is slowed or stopped; the spin
        // itself follows game time.
        _countdownIn -= GetRuntime().Time().UnscaledDeltaTime();
        if (_countdownIn <= 0.f) CountdownTick();
    }
}

void LuckyWheelWindow::SpinStep(float delta) {
    const std::int64_t frame = GetRuntime().Time().FrameCount();
    if (frame == _steppedFrame) return;  // the click's frame already stepped
    _steppedFrame = frame;
    _timeLeft -= delta;
    // Tested before the division below, so a spin time of 0 finishes at once instead of dividing
    // by zero.
    if (_timeLeft <= 0.f) {
        FinishSpin();
        return;
    }
    const float p = std::clamp(1.f - _timeLeft / _animRotateTime, 0.f, 1.f);
    const float e = std::clamp(Ease::Do(p, EaseType::easeOut_x3), 0.f, 1.f);
    // Blending the angles rather than quaternions keeps the whole turns; a quaternion would reduce
    // -1320 and 90 to mere positions on the circle.
    SetWheel(_startRotation + (_targetRotation - _startRotation) * e);
}

// Order matters: the reward is granted from the current selection before UpdateSelectedReward may
// change it, and the next angles are computed once the wheel rests on its target. _spinActive
// falls last, so model events raised in between do not touch the buttons.
void LuckyWheelWindow::FinishSpin() {
    SetWheel(_targetRotation);
    GrantSelected();
    if (Context.Audio) Context.Audio->PlaySound(eSoundType::SpinReward);
    if (Context.Wheel) Context.Wheel->UpdateSelectedReward(_rewards);
    _targetIndex = _rewards.SelectedIndex;
    UpdateRewards();
    UpdateButtons();
    _spinActive = false;
}

void LuckyWheelWindow::GrantSelected() {
    if (!_gettingReward) return;
    // Cleared before the model is called, so a close during the grant finds nothing left to pay.
    _gettingReward = false;
    if (!Context.Wheel) return;
    if (const auto* selected = _rewards.Selected()) Context.Wheel->GetReward(*selected);
    Context.Wheel->TakeSpin();
}

void LuckyWheelWindow::SetWheel(const glm::vec3& euler) {
    if (_wheelOrigin) _wheelOrigin->GetTransform().SetLocalRotation(glm::quat(glm::radians(euler)));
}

float LuckyWheelWindow::WheelAngle() const {
    if (!_wheelOrigin) return 0.f;
    const float z = glm::degrees(glm::eulerAngles(_wheelOrigin->GetTransform().LocalRotation()).z);
    // fmod keeps the sign, so negative angles need a full turn added: -90 becomes 270.
    const float wrapped = std::fmod(z, 360.f);
    return wrapped < 0.f ? wrapped + 360.f : wrapped;
}

void LuckyWheelWindow::OnBeforeClose() {
    // Closed mid-spin: the reward and the spin, once.
    GrantSelected();
    _spinActive = false;
    _countdownActive = false;
    Unsubscribe();
}

void LuckyWheelWindow::Unsubscribe() {
    _closeClick.Reset();
    _rvClick.Reset();
    _freeClick.Reset();
    _currency.Reset();
    _status.Reset();
    _cooldown.Reset();
}

}  // namespace campfire
