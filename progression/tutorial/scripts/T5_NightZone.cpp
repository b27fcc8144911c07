/*
 * Builds the ordered step list that explains the dark when a castaway has walked into it. The
 * player has nothing to tap on in the world or the UI: the script closes the windows, brings the
 * camera to the castaway, then pauses for three lines of dialogue. The pause, the shading, the
 * mission display and the camera follow are all undone before the closing mark.
 */
#include "progression/tutorial/scripts/T5_NightZone.h"

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/CloseAllWindowsStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/MoveToDangerZoneSurvivorStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/ShowBottomShadingStep.h"
#include "progression/tutorial/steps/StopFocusCameraStep.h"
#include "progression/tutorial/steps/StopFollowCameraStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T5_NightZone::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    s.reserve(18);
    s.push_back(std::make_unique<AnalyticsStep>(5, 0));
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    // Any earlier camera focus is released before the next step takes the camera to the castaway.
    s.push_back(std::make_unique<StopFocusCameraStep>(true, false));
    s.push_back(std::make_unique<MoveToDangerZoneSurvivorStep>(8.0f, 0.65f));
    s.push_back(std::make_unique<WaitStep>(1.25f));
    // Set before input is given back, so the player never has control while the castaway is still
    // moving in the dark.
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(true, true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Watch out! in the dark, survivors will slowly lose health.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "If the survivor’s health falls to 0, the survivor must recover near the campfire.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Upgrade your camp fire to collect resources safely.", eDialogCharacterType::OldSurvivor, 0, false));
    // The pause ends before the shading is taken down, and the mission display returns after both.
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(false, false));
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    // Lets go of the castaway the camera was sent to, so the player gets a free camera back.
    s.push_back(std::make_unique<StopFollowCameraStep>());
    s.push_back(std::make_unique<AnalyticsStep>(5, 1));
    return s;
}

}  // namespace campfire
