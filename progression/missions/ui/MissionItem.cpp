#include "progression/missions/ui/MissionItem.h"

#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionsModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

namespace {
std::string Idle(double value) { return TextFormatterExtensions::exToIdleFormat(static_cast<float>(value), 1, 1); }
}  // namespace

void MissionItem::Inject(engine::di::Injector& injector) {
    _missions = injector.TryGet<MissionsModel>();
    _resources = injector.TryGet<ResourcesModel>();
    _audio = injector.TryGet<AudioService>();
    _coroutines = injector.TryGet<CoroutineProviderService>();
}

void MissionItem::Start() { ListenToButtons(); }

// The template's references are set after the item wakes, and the panel may show it first.
void MissionItem::ListenToButtons() {
    if (_goButton && !_goClick) _goClick = _goButton->OnClicked.Subscribe([this] { OnGoButton(); });
    if (_rewardButton && !_rewardClick) _rewardClick = _rewardButton->OnClicked.Subscribe([this] { OnRewardButton(); });
}

void MissionItem::OnDestroy() {
    StopBounceAnimation();
    _updated.Reset();
    _delay.Reset();
    _finishDelay.Reset();
}

void MissionItem::ShowActiveMissionState(AMission* mission, bool onStart, bool completeOnStart) {
    if (!mission || (!completeOnStart && mission->IsCompleted())) return;
    AMission* previous = _mission;
    _mission = mission;
    StopBounceAnimation();
    if (previous == mission || onStart) {
        EnableActiveState(completeOnStart);
        return;
    }
    if (!_coroutines) return;
    _delay = _coroutines->AfterTime(0.2f, [this, completeOnStart] {
        _delay.Release();
        EnableActiveState(completeOnStart);
        Pop(_icon ? &_icon->Object() : nullptr);
    });
}

void MissionItem::ShowCompleteMissionState(AMission* mission, bool onStart, bool completeOnStart) {
    if (!mission) return;
    AMission* previous = _mission;
    _mission = mission;
    StopBounceAnimation();
    if ((previous == mission || onStart) && !completeOnStart) {
        EnableRewardState();
        return;
    }
    EnableRewardButtonInteract(false);
    if (!_coroutines) return;
    _delay = _coroutines->AfterTime(0.2f, [this] {
        _delay.Release();
        EnableRewardState();
        EnableRewardButtonInteract(true);
        if (_mission && _mission->FinishedFromTheStart() && _audio) _audio->PlaySound(eSoundType::MissionDone);
        Pop(_rewardIcon ? &_rewardIcon->Object() : nullptr);
    });
}

void MissionItem::ShowFinishedFromTheStartMission(AMission* mission) {
    ShowActiveMissionState(mission, false, true);
    if (!_coroutines) return;
    _finishDelay = _coroutines->AfterTime(0.85f, [this, mission] {
        _finishDelay.Release();
        if (_mission == mission) ShowCompleteMissionState(mission, false, true);
    });
}

void MissionItem::EnableActiveState(bool completeOnStart) {
    if (!_mission) return;
    if (_activeState) _activeState->SetActive(true);
    if (_rewardState) _rewardState->SetActive(false);
    _canAnimateSlider = completeOnStart;
    _completeOnStart = completeOnStart;
    _updated = _mission->OnMissionUpdated.Subscribe([this](float current, float target) { SetSlider(current, target); });
    if (_icon) _icon->sprite = _mission->Params().Icon;
    if (_description) _description->text = _mission->Params().Description;
    SetSlider(_mission->Params().CurrentValue, _mission->Params().TargetValue);
    _canAnimateSlider = true;
}

void MissionItem::SetSlider(float current, float target) {
    float duration = 0.25f;
    if (_completeOnStart) {
        if (_progressFill) _progressFill->fillAmount = 0.f;
        current = target;
        duration = 0.4f;
    }
    const float value = target > 0.f ? current / target : 1.f;
    if (_progressFill) {
        auto& tweens = GetRuntime().Tweens();
        tweens.Kill(_progressFill);
        if (_canAnimateSlider) {
            engine::Image* fill = _progressFill;
            tweens.To<float>([fill] { return fill->fillAmount; }, [fill](const float& v) { fill->fillAmount = v; }, value, duration)
                .SetTarget(fill)
                .SetLifeObject(&fill->Object());
        } else {
            _progressFill->fillAmount = value;
        }
    }
    if (_progressText) _progressText->text = Idle(current) + "/" + Idle(target);
}

void MissionItem::ResetActiveState() {
    _updated.Reset();
    _completeOnStart = false;
}

void MissionItem::EnableRewardState() {
    if (!_mission) return;
    ResetActiveState();
    if (_activeState) _activeState->SetActive(false);
    if (_rewardState) _rewardState->SetActive(true);
    const MissionRewardJson& reward = _mission->Reward();
    if (_rewardIcon) {
        switch (reward.Type) {
            case eMissionRewardType::SoftCurrency: _rewardIcon->sprite = _softSprite; break;
            case eMissionRewardType::HardCurrency: _rewardIcon->sprite = _hardSprite; break;
            case eMissionRewardType::PickaxeCurrency: _rewardIcon->sprite = _pickaxeSprite; break;
            case eMissionRewardType::SpeedUpToken: _rewardIcon->sprite = _speedUpSprite; break;
            case eMissionRewardType::NextRegion: _rewardIcon->sprite = _nextRegionSprite; break;
            case eMissionRewardType::Resource: _rewardIcon->sprite = _resources ? _resources->GetResourceIcon(reward.Resource) : std::string(); break;
        }
    }
    if (_rewardValue) _rewardValue->text = Idle(reward.Amount);
    StartBounce();
    EnableRewardButtonInteract(true);
}

void MissionItem::StartBounce() {
    StopBounceAnimation();
    BounceCycle(1.5f);
}

// One punch and its rest, on real time; the next cycle starts when it ends, without the first delay.
void MissionItem::BounceCycle(float delay) {
    if (!_rewardButton) return;
    auto& t = _rewardButton->Object().GetTransform();
    auto& tweens = GetRuntime().Tweens();
    t.SetLocalScale(glm::vec3(1.f));
    _bounce = tweens.NewSequence();
    _bounce.Append(tweens.PunchScale(t, glm::vec3(0.08f, 0.08f, 0.f), 0.6f, 2, 1.f)).AppendInterval(2.f);
    _bounce.SetDelay(delay).SetUnscaled(true).SetLifeObject(&_rewardButton->Object()).OnComplete([this] { BounceCycle(0.f); });
}

void MissionItem::StopBounceAnimation() {
    if (_bounce.Valid()) _bounce.Kill();
    _bounce = engine::anim::Sequence();
    if (_rewardButton) _rewardButton->Object().GetTransform().SetLocalScale(glm::vec3(1.f));
}

void MissionItem::Pop(engine::SceneObject* object) {
    if (!object) return;
    auto& t = object->GetTransform();
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(&t);
    t.SetLocalScale(glm::vec3(0.f));
    tweens.Scale(t, 1.f, 0.5f).SetEase(engine::anim::EaseCurve::OutBack);
}

void MissionItem::EnableRewardButtonInteract(bool state) {
    if (_rewardButton) _rewardButton->SetInteractivity(state);
}

void MissionItem::OnGoButton() {
    if (_mission && !_mission->IsCompleted()) _mission->FocusOnMissionTarget();
}

void MissionItem::OnRewardButton() {
    if (!_mission || !_mission->IsCompleted() || !_missions) return;
    AMission* claimed = _mission;
    StopBounceAnimation();
    EnableRewardButtonInteract(false);
    OnClaimMissionReward.Raise(claimed);
    _missions->ReceiveMissionReward(claimed, &GetTransform());
    if (_audio) _audio->PlaySound(eSoundType::RewardGet);
    // The model let the claimed mission go; the next one, if any, is shown by now.
    if (_mission == claimed) _mission = nullptr;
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

void MissionItem::ShowWithoutAnimation() {
    ListenToButtons();
    _isActive = true;
    Object().SetActive(true);
    if (_animationRoot) _animationRoot->GetTransform().SetLocalScale(glm::vec3(1.f));
    if (_canvasGroup) _canvasGroup->alpha = 1.f;
}

float MissionItem::ShownProgress() const { return _progressFill ? _progressFill->fillAmount : 0.f; }

}  // namespace campfire
