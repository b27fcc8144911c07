#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "progression/missions/MissionJson.h"
#include "progression/missions/ui/MissionRewardSprites.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace campfire {

class AMission;
class MissionItemSlot;
class ResourcesModel;

// One milestone of the row: a coming mission's reward, the running mission's bar, or a claimed
// mission's checkmark.
class MissionMilestoneItem : public engine::Component {
public:
    // From the template.
    engine::Image* _rewardIcon = nullptr;
    engine::SceneObject* _checkmark = nullptr;
    engine::Image* _container = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Image* _progressFill = nullptr;
    std::string _baseContainerSprite = "Panel", _baseFillSprite = "Panel", _lastContainerSprite = "Panel", _lastFillSprite = "Panel";
    MissionRewardSprites _rewardSprites;

    void Init(const MissionJson& json, ResourcesModel* resources);
    void SetActiveMissionState(AMission* mission);
    void SetCompletedMissionState();
    void SetNextMissionState();
    void DisableCurrentMission();
    void SetBasePositionSprites();
    void SetLastPositionSprites();
    void MoveToSlot(MissionItemSlot& slot, bool withAnim);
    // Drops the milestone towards the point; it is destroyed when it gets there.
    void MoveToRemoveSlot(engine::RectTransform& point);

    std::int32_t MissionId() const { return _json.Id; }
    bool IsCurrentMission() const { return _isCurrent; }
    bool IsComplete() const { return _isComplete; }
    MissionItemSlot* Slot() const { return _slot; }
    float ShownProgress() const;

protected:
    void OnEnable() override { RefreshPending(); }
    void LateUpdate() override { RefreshPending(); }
    void OnDestroy() override;

private:
    void SetSlider(float current, float target);
    // Progress arrives per event; the bar follows once a frame.
    void RefreshPending();
    // Re-parents the milestone without moving it on screen (the row's places are siblings).
    void ReparentKeepingPlace(engine::SceneObject& parent);

    MissionJson _json;
    ResourcesModel* _resources = nullptr;
    AMission* _mission = nullptr;
    MissionItemSlot* _slot = nullptr;
    bool _isCurrent = false, _isComplete = false, _firstProgressUpdate = false;
    bool _pending = false;
    float _pendingCurrent = 0.f, _pendingTarget = 0.f;
    engine::Subscription _updated;
};

}  // namespace campfire
