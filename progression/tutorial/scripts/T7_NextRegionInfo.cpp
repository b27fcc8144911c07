/*
 * Builds the ordered step list that flies the camera to two points on the map, has two characters
 * comment on them and brings the view back. Camera moves run with touches blocked and the game
 * unpaused, dialogs with touches free and the game paused, so each stop flips both switches. What
 * the script changes is put back before its last step: touches free, game running, shading off,
 * mission shown, camera focus released.
 */
#include "progression/tutorial/scripts/T7_NextRegionInfo.h"

#include <glm/vec3.hpp>

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/MoveCameraStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/ShowBottomShadingStep.h"
#include "progression/tutorial/steps/StopFocusCameraStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T7_NextRegionInfo::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    // Equals the 25 steps pushed below, so the vector allocates once; a step added without raising
    // it costs a reallocation, nothing more.
    s.reserve(25);
    s.push_back(std::make_unique<AnalyticsStep>(7, 0));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(27.12f, 0.f, 9.12f), 10.0f, 1.0f));
    // Touches come back before the pause and the dialog, so the player can respond to it.
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, true, "An old observatory! Let's use it, we should be able to spot the shipwreck from there.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(-54.49f, 0.f, 47.31f), 10.0f, 1.0f));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // One shading spans both lines of the exchange and goes off after the second.
    s.push_back(std::make_unique<ShowBottomShadingStep>(true, true));
    s.push_back(std::make_unique<DialogTutorialStep>(true, true, false, false, "It's pretty far away.", eDialogCharacterType::Survivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Even so, reaching and repairing it is still our best chance to escape this island!", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(false, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(4.5f, 0.f, -1.0f), 12.0f, 1.0f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    // Releases the camera after the last of the three moves; no other step here does so.
    s.push_back(std::make_unique<StopFocusCameraStep>(true, true));
    s.push_back(std::make_unique<AnalyticsStep>(7, 1));
    return s;
}

}  // namespace campfire
