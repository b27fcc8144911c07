#include "progression/missions/MissionsModel.h"

#include "core/saves/SaveRangeCheck.h"

namespace campfire {

MissionsModel::MissionsModel(engine::di::Injector& injector) : ASavableModel(injector) {
    SavesLoad();
    CheckRanges();
}

void MissionsModel::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // The saved mission runs on over its own record, so its progress is written with the model.
    if (SaveData->CurrentMission) _activeMission = std::make_unique<AMission>(*SaveData->CurrentMission);
}

// Progress is finite, not negative and never past its target; ids and counts are not negative.
void MissionsModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("MissionsModelSave");
    if (auto& m = SaveData->CurrentMission) {
        check.AtLeast("id", m->Id, 0);
        check.AtLeast("type", m->MissionType, 0);
        check.Amount("target", m->MissionParameters.TargetValue);
        check.Amount("current", m->MissionParameters.CurrentValue, m->MissionParameters.TargetValue);
        check.Finite("value", m->UniqueValues.UniqueValue);
    }
    if (auto& q = SaveData->Sequence) {
        check.AtLeast("number", q->MissionsNumber, 0);
        check.Ids("missions", q->MissionsList);
        check.Ids("comp_missions", q->CompletedMissionsList);
    }
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
