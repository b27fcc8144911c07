#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class RectTransform;
}

namespace campfire {

class MissionItemSlot;
class MissionMilestoneItem;
class MissionsModel;
class ResourcesModel;
struct MissionJson;

// The row of milestones above the mission item: claimed missions, the running one, the coming
// ones. A claim slides it one place to the left.
class MissionsProgress : public engine::di::View {
public:
    static constexpr int LastSlotIndex = 6;

    // From the template.
    std::string _milestoneTemplate = "Windows/MissionMilestone";
    std::vector<MissionItemSlot*> _slots;  // slot indices 0 to 6, in order
    engine::RectTransform* _removePoint = nullptr;
    engine::RectTransform* _newPoint = nullptr;

    // Builds the row and follows the claims; the panel calls it when it starts.
    void Init();
    void Unsubscribe();
    bool HasTwoCompletedMissionsForFirstSlots() const;
    void OnMissionRewardReceived();

    const std::vector<MissionItemSlot*>& Slots() const { return _slots; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnDestroy() override;

private:
    void SetMissions();
    MissionMilestoneItem* CreateMilestone(engine::RectTransform* under, const MissionJson& json);

    engine::di::Injector* _injector = nullptr;
    MissionsModel* _missions = nullptr;
    ResourcesModel* _resources = nullptr;
    engine::Subscription _rewarded;
    bool _warned = false;
};

}  // namespace campfire
