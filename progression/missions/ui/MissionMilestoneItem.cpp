/*
 * Drives one milestone through its looks and its moves along the row. SetActiveMissionState
 * follows a mission: update events only store numbers, RefreshPending hands the latest pair to
 * SetSlider, and once the mission is completed the bar ends in SetCompletedMissionState.
 * MoveToSlot and MoveToRemoveSlot re-parent the object without a jump, then bring it to the new
 * parent's origin.
 */
#include "progression/missions/ui/MissionMilestoneItem.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/missions/AMission.h"
#include "progression/missions/ui/MissionItemSlot.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

namespace {
constexpr float kSlideDuration = 0.35f;
constexpr float kDropDuration = 0.42f;

void SetActive(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}
void SetActive(engine::Image* image, bool active) {
    if (image) image->Object().SetActive(active);
}
}  // namespace

void MissionMilestoneItem::Init(const MissionJson& json, ResourcesModel* resources) {
    _json = json;
    _resources = resources;
    if (_rewardIcon) _rewardIcon->sprite = _rewardSprites.SpriteOf(json.Reward, resources);
}

void MissionMilestoneItem::SetActiveMissionState(AMission* mission) {
    if (!mission) return;
    _mission = mission;
    _isCurrent = true;
    SetActive(_checkmark, false);
    SetActive(_rewardIcon, true);
    SetActive(_progressFill, true);
    _updated = mission->OnMissionUpdated.Subscribe([this](float current, float target) {
        _pendingCurrent = current;
        _pendingTarget = target;
        _pending = true;
    });
    _pending = false;
    // The flag is up only for this call, so the opening value is normally set at once while later
    // updates are tweened.
    _firstProgressUpdate = true;
    SetSlider(mission->Params().CurrentValue, mission->Params().TargetValue);
    _firstProgressUpdate = false;
}

void MissionMilestoneItem::SetSlider(float current, float target) {
    if (!_mission) return;
    const bool fromStart = _mission->FinishedFromTheStart();
    // A mission finished from the start refills from empty: current becomes target, so the value
    // is 1 whatever was counted, and the bar runs from 0 to full in 0.4 seconds.
    if (fromStart) {
        if (_progressFill) _progressFill->fillAmount = 0.f;
        current = target;
    }
    // 3 of 4 gives 0.75; a target of zero counts as full and avoids a division by zero.
    const float value = target > 0.f ? current / target : 1.f;
    AMission* mission = _mission;
    if (fromStart || !_firstProgressUpdate) {
        if (!_progressFill) {
            if (mission->IsCompleted()) SetCompletedMissionState();
            return;
        }
        auto& tweens = GetRuntime().Tweens();
        engine::Image* fill = _progressFill;
        // An update that comes during a running fill replaces that tween, so two never write the
        // same bar.
        tweens.Kill(fill);
        tweens.To<float>([fill] { return fill->fillAmount; }, [fill](const float& v) { fill->fillAmount = v; }, value, fromStart ? 0.4f : 0.25f)
            .SetTarget(fill)
            .SetLifeObject(&Object())
            .OnComplete([this, mission] {
                // The milestone may have let go of this mission while the bar was filling, so the
                // pointers are compared before the mission is touched.
                if (_mission == mission && mission->IsCompleted()) SetCompletedMissionState();
            });
        return;
    }
    if (_progressFill) _progressFill->fillAmount = value;
    if (mission->IsCompleted()) SetCompletedMissionState();
}

// Several events in one frame leave a single pending pair, so only the last one moves the bar.
void MissionMilestoneItem::RefreshPending() {
    if (!_pending) return;
    _pending = false;
    SetSlider(_pendingCurrent, _pendingTarget);
}

void MissionMilestoneItem::SetCompletedMissionState() {
    SetActive(_checkmark, true);
    SetActive(_rewardIcon, false);
    SetActive(_progressFill, true);
    if (_progressFill) {
        // A fill still running would overwrite the full bar on its next step.
        GetRuntime().Tweens().Kill(_progressFill);
        _progressFill->fillAmount = 1.f;
    }
    _isComplete = true;
}

void MissionMilestoneItem::SetNextMissionState() {
    SetActive(_checkmark, false);
    SetActive(_rewardIcon, true);
    SetActive(_progressFill, false);
}

// Cuts only the tie to the mission; the checkmark, the bar and IsComplete() stay as they are.
void MissionMilestoneItem::DisableCurrentMission() {
    _updated.Reset();
    _pending = false;
    _isCurrent = false;
    _mission = nullptr;
}

void MissionMilestoneItem::SetBasePositionSprites() {
    if (_container) _container->sprite = _baseContainerSprite;
    if (_progressFill) _progressFill->sprite = _baseFillSprite;
}

void MissionMilestoneItem::SetLastPositionSprites() {
    if (_container) _container->sprite = _lastContainerSprite;
    if (_progressFill) _progressFill->sprite = _lastFillSprite;
}

void MissionMilestoneItem::ReparentKeepingPlace(engine::SceneObject& parent) {
    auto* rect = Object().GetComponent<engine::RectTransform>();
    auto* from = Object().Parent() ? Object().Parent()->GetComponent<engine::RectTransform>() : nullptr;
    auto* to = parent.GetComponent<engine::RectTransform>();
    // The places are siblings, so their anchored positions share one space. Moving from a slot at
    // x 100 to one at x 40, onRow is 100 and the new offset 60; a tween to zero then slides the
    // milestone over.
    const glm::vec2 onRow = (from ? from->anchoredPosition : glm::vec2(0.f)) + (rect ? rect->anchoredPosition : glm::vec2(0.f));
    Object().SetParent(&parent);
    if (rect) rect->anchoredPosition = onRow - (to ? to->anchoredPosition : glm::vec2(0.f));
}

void MissionMilestoneItem::MoveToSlot(MissionItemSlot& slot, bool withAnim) {
    _slot = &slot;
    slot.SetBusy(true);
    slot.SetMissionItem(this);
    if (Object().Parent() == &slot.Object()) return;
    auto* rect = Object().GetComponent<engine::RectTransform>();
    auto& tweens = GetRuntime().Tweens();
    if (rect) tweens.Kill(rect);
    ReparentKeepingPlace(slot.Object());
    if (!rect) return;
    if (withAnim)
        tweens.AnchoredMove(*rect, glm::vec2(0.f), kSlideDuration);
    else
        rect->anchoredPosition = glm::vec2(0.f);
}

void MissionMilestoneItem::MoveToRemoveSlot(engine::RectTransform& point) {
    // The slot is free at once, before the drop ends, so another milestone can take it meanwhile.
    if (_slot && _slot->IsBusy()) _slot->SetBusy(false);
    _slot = nullptr;
    auto* rect = Object().GetComponent<engine::RectTransform>();
    auto& tweens = GetRuntime().Tweens();
    if (rect) tweens.Kill(rect);
    ReparentKeepingPlace(point.Object());
    if (_canvasGroup) tweens.Fade(*_canvasGroup, 0.f, kDropDuration);
    // Without a rect there is no move whose end could destroy the object, so it goes now.
    if (!rect) {
        Object().Destroy();
        return;
    }
    tweens.AnchoredMove(*rect, glm::vec2(0.f), kDropDuration).OnComplete([this] { Object().Destroy(); });
}

float MissionMilestoneItem::ShownProgress() const { return _progressFill ? _progressFill->fillAmount : 0.f; }

void MissionMilestoneItem::OnDestroy() { _updated.Reset(); }

}  // namespace campfire
