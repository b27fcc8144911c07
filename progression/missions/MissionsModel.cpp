#include "progression/missions/MissionsModel.h"

namespace campfire {

MissionsModel::MissionsModel(engine::di::Injector& injector) : ASavableModel(injector) { SavesLoad(); }

void MissionsModel::Initialize() {
    if (_initialized) return;
    _initialized = true;
    auto& missions = SaveData->Missions;
    const auto current = SaveData->CurrentMission;
    // A saved index outside the saved sequence means no mission runs; the record is kept.
    if (current >= 0 && static_cast<std::size_t>(current) < missions.size() && !missions[current].Completed)
        _activeMission = std::make_unique<AMission>(missions[current]);
}

}  // namespace campfire
