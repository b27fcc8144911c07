/*
 * Stores the mission and resources pointers for derived states, and switches the state's whole
 * object on or off.
 */
#include "progression/missions/ui/MissionItemState.h"

#include "engine/scene/SceneObject.h"

namespace campfire {

void MissionItemState::SetMissionData(AMission* mission, ResourcesModel* resourcesModel, bool) {
    _mission = mission;
    _resourcesModel = resourcesModel;
}

void MissionItemState::Show(bool state) { Object().SetActive(state); }

}  // namespace campfire
