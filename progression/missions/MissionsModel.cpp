#include "progression/missions/MissionsModel.h"

namespace campfire {

MissionsModel::MissionsModel(engine::di::Injector& injector) : ASavableModel(injector) { SavesLoad(); }

void MissionsModel::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // The saved mission runs on over its own record, so its progress is written with the model.
    if (SaveData->CurrentMission) _activeMission = std::make_unique<AMission>(*SaveData->CurrentMission);
}

}  // namespace campfire
