/*
 * Finds the slot's rect and keeps its busy flag; marking it busy leaves the milestone for
 * SetMissionItem to fill.
 */
#include "progression/missions/ui/MissionItemSlot.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace campfire {

engine::RectTransform* MissionItemSlot::Rect() const { return Object().GetComponent<engine::RectTransform>(); }

void MissionItemSlot::SetBusy(bool busy) {
    _isBusy = busy;
    if (!busy) _item = nullptr;
}

}  // namespace campfire
