/*
 * A view that ties the mission item and the milestone row to the mission signals. The handlers for
 * a mission's start, completion and claim are public, while the injected services and the signal
 * subscriptions stay private.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
}

namespace campfire {

class AMission;
class CoroutineProviderService;
class MissionItem;
class MissionsModel;
class MissionsProgress;

// Follows the mission signals and tells the mission item which state to show and when.
class MissionsPanel : public engine::di::View {
public:
    // These three start out null, as do the injected pointers below, so code that touches them
    // before they are filled has to test them.
    MissionItem* _item = nullptr;
    MissionsProgress* _progress = nullptr;
    engine::CanvasGroup* _panelGroup = nullptr;

    void ShowActiveMissionPanel(bool state);
    void OnStartNewMission(AMission* mission);
    void OnCompleteMission(AMission* mission);
    void OnMissionRewardReceived();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCurrentState();
    void SetAlpha(float alpha);

    engine::di::Injector* _injector = nullptr;
    MissionsModel* _missions = nullptr;
    CoroutineProviderService* _coroutines = nullptr;
    bool _completedInitialShow = false;
    engine::Subscription _started, _completed, _rewarded, _shown, _hide;
};

}  // namespace campfire
