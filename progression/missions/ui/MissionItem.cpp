/*
 * Takes the mission item through its faces: active with progress, reward with a claim button, then
 * hidden. The Show methods store the mission and switch faces at once or after a short delay held
 * in _delay, ending in EnableActiveState or EnableRewardState, which fill the face from _mission.
 * A claim raises the event, pays through the model and lets the mission go. Hide resets both
 * delays and clears the mission.
 */
#include "progression/missions/ui/MissionItem.h"

#include "core/audio/AudioService.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/ui/ActiveMissionItemState.h"
#include "progression/missions/ui/RewardMissionItemState.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void MissionItem::Inject(engine::di::Injector& injector) {
    _missions = injector.TryGet<MissionsModel>();
    _resources = injector.TryGet<ResourcesModel>();
    _audio = injector.TryGet<AudioService>();
    _coroutines = injector.TryGet<CoroutineProviderService>();
}

void MissionItem::Start() { ListenToButtons(); }

// The template's references are set after the item wakes, and the panel may show it first.
void MissionItem::ListenToButtons() {
    // The click handle doubles as a done flag: a second call, from Start or ShowWithoutAnimation,
    // does not subscribe to the same button twice.
    if (_goButton && !_goClick) _goClick = _goButton->OnClicked.Subscribe([this] { OnGoButton(); });
    if (_rewardButton && !_rewardClick) _rewardClick = _rewardButton->OnClicked.Subscribe([this] { OnRewardButton(); });
}

// The states stop their own bounce: they may be gone already.
void MissionItem::OnDestroy() {
    // Both callbacks capture this, so neither may outlive the item.
    _delay.Reset();
    _finishDelay.Reset();
}

ActiveMissionItemState* MissionItem::ActiveState() const { return _activeState ? _activeState->GetComponent<ActiveMissionItemState>() : nullptr; }

RewardMissionItemState* MissionItem::RewardState() const { return _rewardState ? _rewardState->GetComponent<RewardMissionItemState>() : nullptr; }

void MissionItem::ShowActiveMissionState(AMission* mission, bool onStart, bool completeOnStart) {
    // A completed mission is normally refused here; completeOnStart admits one so that its active
    // face can be seen before the reward.
    if (!mission || (!completeOnStart && mission->IsCompleted())) return;
    AMission* previous = _mission;
    _mission = mission;
    StopBounceAnimation();
    // A repeat for the same mission, or a show on start, switches at once; a change of mission
    // gets the 0.2 second wait and the icon pop.
    if (previous == mission || onStart) {
        EnableActiveState(completeOnStart);
        return;
    }
    if (!_coroutines) return;
    _delay = _coroutines->AfterTime(0.2f, [this, completeOnStart] {
        _delay.Release();
        EnableActiveState(completeOnStart);
        if (auto* state = ActiveState()) Pop(state->MissionIconTransform());
    });
}

void MissionItem::ShowCompleteMissionState(AMission* mission, bool onStart, bool completeOnStart) {
    if (!mission) return;
    AMission* previous = _mission;
    _mission = mission;
    StopBounceAnimation();
    // completeOnStart forces the delayed path even when the mission is already on show, as it is
    // when ShowFinishedFromTheStartMission calls.
    if ((previous == mission || onStart) && !completeOnStart) {
        EnableRewardState();
        return;
    }
    // The button stays off until the reward face is up, so a press during the wait cannot claim.
    EnableRewardButtonInteract(false);
    if (!_coroutines) return;
    _delay = _coroutines->AfterTime(0.2f, [this] {
        _delay.Release();
        EnableRewardState();
        EnableRewardButtonInteract(true);
        if (_mission && _mission->FinishedFromTheStart() && _audio) _audio->PlaySound(eSoundType::MissionDone);
        if (auto* state = RewardState()) Pop(state->RewardIconTransform());
    });
}

void MissionItem::ShowFinishedFromTheStartMission(AMission* mission) {
    ShowActiveMissionState(mission, false, true);
    if (!_coroutines) return;
    _finishDelay = _coroutines->AfterTime(0.85f, [this, mission] {
        _finishDelay.Release();
        // Another mission may have taken the item during the wait; then this reward is not shown.
        if (_mission == mission) ShowCompleteMissionState(mission, false, true);
    });
}

void MissionItem::EnableActiveState(bool completeOnStart) {
    if (!_mission) return;
    if (_activeState) _activeState->SetActive(true);
    if (_rewardState) _rewardState->SetActive(false);
    if (auto* state = ActiveState()) state->SetMissionData(_mission, _resources, completeOnStart);
}

void MissionItem::ResetActiveState() {
    if (auto* state = ActiveState()) state->Reset();
}

void MissionItem::EnableRewardState() {
    if (!_mission) return;
    ResetActiveState();
    if (_activeState) _activeState->SetActive(false);
    if (_rewardState) _rewardState->SetActive(true);
    if (auto* state = RewardState()) state->SetMissionData(_mission, _resources, false);
    EnableRewardButtonInteract(true);
}

void MissionItem::StopBounceAnimation() {
    if (auto* state = RewardState()) state->StopBounceAnimation();
}

void MissionItem::Pop(engine::Transform* icon) {
    if (!icon) return;
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(icon);
    // Starting from zero makes the icon grow past full size and settle back with OutBack; killing
    // the older tween first keeps two scales from competing.
    icon->SetLocalScale(glm::vec3(0.f));
    tweens.Scale(*icon, 1.f, 0.5f).SetEase(engine::anim::EaseCurve::OutBack);
}

void MissionItem::EnableRewardButtonInteract(bool state) {
    if (_rewardButton) _rewardButton->SetInteractivity(state);
}

void MissionItem::OnGoButton() {
    if (_mission && !_mission->IsCompleted()) _mission->FocusOnMissionTarget();
}

void MissionItem::OnRewardButton() {
    if (!_mission || !_mission->IsCompleted() || !_missions) return;
    // Receiving the reward can put the next mission into _mission, so the claimed one is kept
    // apart for the comparison below.
    AMission* claimed = _mission;
    StopBounceAnimation();
    EnableRewardButtonInteract(false);
    OnClaimMissionReward.Raise(claimed);
    _missions->ReceiveMissionReward(claimed, &GetTransform());
    if (_audio) _audio->PlaySound(eSoundType::RewardGet);
    // The model let the claimed mission go; the next one, if any, is shown by now.
    if (_mission == claimed) _mission = nullptr;
}

void MissionItem::SetActiveStatus(bool status, bool needShowAnimation) {
    if (status) {
        _isActive = true;
        EnableRewardButtonInteract(true);
        ShowWithoutAnimation();
    } else if (needShowAnimation) {
        HideAnimation();
    } else {
        Hide();
    }
}

void MissionItem::Hide() {
    _isActive = false;
    ResetActiveState();
    StopBounceAnimation();
    _delay.Reset();
    _finishDelay.Reset();
    _mission = nullptr;
    Object().SetActive(false);
}

void MissionItem::HideAnimation() {
    StopBounceAnimation();
    EnableRewardButtonInteract(false);
    auto& tweens = GetRuntime().Tweens();
    if (_animationRoot) {
        auto& root = _animationRoot->GetTransform();
        tweens.Kill(&root);
        // Hide waits for the shrink to end, since switching the object off earlier would cut the
        // animation short.
        tweens.Scale(root, 0.75f, 0.25f).SetEase(engine::anim::EaseCurve::InBack).OnComplete([this] { Hide(); });
    }
    if (_canvasGroup) {
        tweens.Kill(_canvasGroup);
        tweens.Fade(*_canvasGroup, 0.f, 0.25f).SetEase(engine::anim::EaseCurve::InOutQuad);
    }
    // With no root there is no scale tween to call Hide, so it runs now.
    if (!_animationRoot) Hide();
}

void MissionItem::ShowWithoutAnimation() {
    ListenToButtons();
    _isActive = true;
    Object().SetActive(true);
    // Undoes what HideAnimation leaves behind: scale 0.75 and alpha 0.
    if (_animationRoot) _animationRoot->GetTransform().SetLocalScale(glm::vec3(1.f));
    if (_canvasGroup) _canvasGroup->alpha = 1.f;
}

float MissionItem::ShownProgress() const {
    auto* state = ActiveState();
    return state ? state->ShownProgress() : 0.f;
}

}  // namespace campfire
