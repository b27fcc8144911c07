#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace campfire {

class MissionMilestoneItem;

// One place of the milestones row; slot 0 is the leftmost.
class MissionItemSlot : public engine::Component {
public:
    // From the template.
    int SlotIndex = 0;

    bool IsBusy() const { return _isBusy; }
    MissionMilestoneItem* MissionItem() const { return _item; }
    engine::RectTransform* Rect() const;

    // Freeing a slot also forgets its milestone.
    void SetBusy(bool busy);
    void SetMissionItem(MissionMilestoneItem* item) { _item = item; }

private:
    bool _isBusy = false;
    MissionMilestoneItem* _item = nullptr;
};

}  // namespace campfire
