/*
 * Builds the ordered step list shown when a castaway gets into a first fight. It opens much like
 * T5, closing windows and moving the camera to the castaway with input blocked, then pauses for
 * two lines of dialogue. The upgrade info is shown around the second line only.
 */
#include "progression/tutorial/scripts/T6_FirstFight.h"

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/CloseAllWindowsStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/MoveToFightSurvivorStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/ShowSurvivorUpgradeInfoStep.h"
#include "progression/tutorial/steps/StopFocusCameraStep.h"
#include "progression/tutorial/steps/StopFollowCameraStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T6_FirstFight::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    s.reserve(17);
    s.push_back(std::make_unique<AnalyticsStep>(6, 0));
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<StopFocusCameraStep>(true, false));
    s.push_back(std::make_unique<MoveToFightSurvivorStep>(8.0f, 0.65f));
    // Runs with the game unpaused, so the fight goes on while the camera settles.
    s.push_back(std::make_unique<WaitStep>(1.25f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, true, "Did I forget to mention we are not the only ones on this island?", eDialogCharacterType::OldSurvivor, 0, false));
    // Switched on after the first line and off after the second, so it is up exactly while the
    // advice about upgrades is read. Both steps sit inside the pause.
    s.push_back(std::make_unique<ShowSurvivorUpgradeInfoStep>(true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, false, "Upgrade your survivors to increase their combat stats!", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<ShowSurvivorUpgradeInfoStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    // Comes last before the closing mark, so the camera stays with the fighter until the dialogue
    // is over and the game is running again.
    s.push_back(std::make_unique<StopFollowCameraStep>());
    s.push_back(std::make_unique<AnalyticsStep>(6, 1));
    return s;
}

}  // namespace campfire
