#pragma once

#include "engine/core/Subscription.h"
#include "progression/missions/ui/MissionItemState.h"

namespace engine {
class Image;
class Label;
class Transform;
}  // namespace engine

namespace campfire {

// The running mission: its icon, description and progress with its count.
class ActiveMissionItemState : public MissionItemState {
public:
    // From the template.
    engine::Image* _icon = nullptr;
    engine::Label* _description = nullptr;
    engine::Image* _progressFill = nullptr;
    engine::Label* _progressText = nullptr;

    void SetMissionData(AMission* mission, ResourcesModel* resourcesModel, bool completeOnStart) override;
    // Stops following the mission.
    void Reset();

    engine::Transform* MissionIconTransform() const;
    float ShownProgress() const;

protected:
    void OnEnable() override { RefreshPending(); }
    void LateUpdate() override { RefreshPending(); }
    void OnDestroy() override { Reset(); }

private:
    void SetSlider(float current, float target);
    // Progress arrives per event; the bar and its count follow once a frame.
    void RefreshPending();

    bool _canAnimateSlider = false;
    bool _pending = false;
    float _pendingCurrent = 0.f, _pendingTarget = 0.f;
    bool _completeOnStart = false;
    engine::Subscription _updated;
};

}  // namespace campfire
