/*
 * Fills a row of slots with milestone items and keeps it in step with the missions. Init builds
 * the row once from the model and then listens for claimed rewards. Each claim may slide the items
 * one slot to the left and bring in a new one on the right, and then passes the active look from
 * the claimed mission to the next. The slots hold the row's state: which item sits where is read
 * back from them, not from a list kept here.
 */
#include "progression/missions/ui/MissionsProgress.h"

#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionRewardReceivedSignal.h"
#include "progression/missions/MissionsModel.h"
#include "progression/missions/ui/MissionItemSlot.h"
#include "progression/missions/ui/MissionMilestoneItem.h"
#include "ui/windows/WindowTemplates.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

void MissionsProgress::Inject(engine::di::Injector& injector) {
    _injector = &injector;
    _missions = injector.TryGet<MissionsModel>();
    _resources = injector.TryGet<ResourcesModel>();
}

void MissionsProgress::Init() {
    // Without the model there is no row and no listening. The injector needs no test of its own,
    // since Inject sets it before the model.
    if (!_missions) return;
    SetMissions();
    if (auto* s = _injector->TryGet<MissionRewardReceivedSignal>()) _rewarded = s->AddListener([this] { OnMissionRewardReceived(); });
}

void MissionsProgress::Unsubscribe() { _rewarded.Reset(); }

void MissionsProgress::OnDestroy() { Unsubscribe(); }

MissionMilestoneItem* MissionsProgress::CreateMilestone(engine::RectTransform* under, const MissionJson& json) {
    // Without a given parent the milestone hangs under the row's own object.
    engine::SceneObject* parent = under ? &under->Object() : &Object();
    auto* item = WindowTemplates::Spawn<MissionMilestoneItem>(GetRuntime(), _milestoneTemplate, parent);
    if (!item) {
        // Logged once per row, however many milestones fail to spawn.
        if (!_warned) engine::log::Error("MISSIONS :: the milestone template [" + _milestoneTemplate + "] is missing or holds no milestone");
        _warned = true;
        return nullptr;
    }
    item->Init(json, _resources);
    return item;
}

void MissionsProgress::SetMissions() {
    const std::vector<MissionJson> milestones = _missions->GetProgressMissions();
    AMission* active = _missions->ActiveMission();
    // With no active mission, -1 stands in as an id meant to match no milestone, so the items
    // become either completed or next.
    const std::int32_t activeId = active ? active->MissionID() : -1;
    for (std::size_t i = 0; i < _slots.size() && i < milestones.size(); ++i) {
        MissionItemSlot* slot = _slots[i];
        if (!slot) continue;
        MissionMilestoneItem* item = CreateMilestone(slot->Rect(), milestones[i]);
        // The same template serves every slot, so one failure ends the build instead of trying the
        // rest.
        if (!item) return;
        if (milestones[i].Id == activeId)
            item->SetActiveMissionState(active);
        else if (_missions->IsMissionCompleted(milestones[i].Id))
            item->SetCompletedMissionState();
        else
            item->SetNextMissionState();
        if (slot->SlotIndex == LastSlotIndex)
            item->SetLastPositionSprites();
        else
            item->SetBasePositionSprites();
        item->MoveToSlot(*slot, false);
    }
}

// Two completed items at the left are what allows a shift: one leaves, and the other stays visible
// in the first slot.
bool MissionsProgress::HasTwoCompletedMissionsForFirstSlots() const {
    if (_slots.size() < 2 || !_slots[0] || !_slots[1]) return false;
    const MissionMilestoneItem* a = _slots[0]->MissionItem();
    const MissionMilestoneItem* b = _slots[1]->MissionItem();
    return a && b && a->IsComplete() && b->IsComplete();
}

void MissionsProgress::OnMissionRewardReceived() {
    if (!_missions || _missions->IsSequenceCompleted()) return;
    // The slots are in order, so the last busy one found is the rightmost.
    MissionItemSlot* lastBusy = nullptr;
    for (MissionItemSlot* s : _slots)
        if (s && s->IsBusy()) lastBusy = s;
    // The row slides only while there is a mission beyond its rightmost item. Once the last
    // mission is in the row, the items stay put and just the active look moves on.
    const bool shift = lastBusy && lastBusy->MissionItem() && !_missions->IsMissionLast(lastBusy->MissionItem()->MissionId()) &&
                       HasTwoCompletedMissionsForFirstSlots();

    // The running item is found before the shift, as a pointer to the item and not to its slot, so
    // it still holds after the items have moved.
    MissionMilestoneItem* oldCurrent = nullptr;
    for (MissionItemSlot* s : _slots)
        if (s && s->MissionItem() && s->MissionItem()->IsCurrentMission()) {
            oldCurrent = s->MissionItem();
            break;
        }
    const bool oldIsLast = oldCurrent && _missions->IsMissionLast(oldCurrent->MissionId());
    // Mission ids are taken to be consecutive: when mission 3 was the current one, the item with
    // id 4 becomes active.
    const std::int32_t nextActiveId = oldCurrent ? oldCurrent->MissionId() + 1 : -1;

    // Worked case: slots 0 to 6 hold missions 1 to 7, with 1 and 2 completed. Mission 1 leaves, 2
    // to 7 move to slots 0 to 5, and the mission after 7 enters slot 6.
    if (shift) {
        if (_removePoint) {
            _slots[0]->MissionItem()->MoveToRemoveSlot(*_removePoint);
        } else {
            _slots[0]->MissionItem()->Object().Destroy();
            _slots[0]->SetBusy(false);
        }
        // Read before the loop, which frees the slots and moves their items.
        const std::int32_t lastId = lastBusy->MissionItem()->MissionId();
        // Goes left to right so that each target slot has been vacated before the next item moves
        // in.
        for (std::size_t i = 1; i < _slots.size(); ++i) {
            MissionItemSlot* slot = _slots[i];
            MissionMilestoneItem* item = slot ? slot->MissionItem() : nullptr;
            if (!slot || !slot->IsBusy() || !item) continue;
            slot->SetBusy(false);
            if (slot->SlotIndex == LastSlotIndex) item->SetBasePositionSprites();
            item->MoveToSlot(*_slots[i - 1], true);
        }
        // The entering item starts at the new point and needs the row to have at least seven
        // slots.
        if (const MissionJson* next = _missions->GetNextMissionJson(lastId); next && _slots.size() > LastSlotIndex) {
            if (MissionMilestoneItem* item = CreateMilestone(_newPoint, *next)) {
                item->SetNextMissionState();
                item->SetLastPositionSprites();
                item->MoveToSlot(*_slots[LastSlotIndex], true);
            }
        }
    }

    // The last mission has no successor, so its item keeps the current look.
    if (oldIsLast) return;
    if (oldCurrent) oldCurrent->DisableCurrentMission();
    for (MissionItemSlot* s : _slots)
        if (s && s->MissionItem() && s->MissionItem()->MissionId() == nextActiveId) {
            s->MissionItem()->SetActiveMissionState(_missions->ActiveMission());
            break;
        }
}

}  // namespace campfire
