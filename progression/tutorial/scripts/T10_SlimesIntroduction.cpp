/*
 * Builds the ordered step list for the first slime wave and hands it to the caller. The list runs
 * from the king's threat, through two button taps and a camera trip, to a slime burst by the
 * player and the king's parting words. Input blocking, the pause, the bottom shading, the screen
 * blocker and the mission display are switched by separate on and off steps, so a step added or
 * moved must leave these pairs matched by the end. The waits and camera moves all sit where the
 * pause has been lifted.
 */
#include "progression/tutorial/scripts/T10_SlimesIntroduction.h"

#include <glm/vec3.hpp>

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/ActivateMarkerContentStep.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/CloseAllWindowsStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/MoveCameraStep.h"
#include "progression/tutorial/steps/MoveCameraToSlimeStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/ShowBottomShadingStep.h"
#include "progression/tutorial/steps/ShowScreenBlockerStep.h"
#include "progression/tutorial/steps/StopFocusCameraStep.h"
#include "progression/tutorial/steps/WaitSlimeFreezeCampfireStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

// Makes a new list on each call and reads no member, so nothing in this class carries over from
// one call to the next. The steps are held by unique_ptr, so the list can be moved but not copied,
// and the caller becomes their owner.
std::vector<std::unique_ptr<ATutorialStep>> T10_SlimesIntroduction::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    // Equals the number of steps pushed below, so the vector allocates once. It is a capacity and
    // not a limit: a 53rd push would still work, at the cost of moving the pointers to a new
    // block.
    s.reserve(52);
    s.push_back(std::make_unique<AnalyticsStep>(10, 0));
    // It starts when a castaway's unlock ends, whatever window the player opened meanwhile; its
    // hand goes to the slimes button, which steps aside while a window is open.
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ShowBottomShadingStep>(true, true));
    // The first flag goes with the speaker: true for Survivor, false for SlimeKing and
    // OldSurvivor. The third and fourth are false for lines spoken between an explicit pair of
    // shading steps, as here.
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Who dares to invade my kingdom?", eDialogCharacterType::SlimeKing, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(true, true, false, false, "Sir! I just lit a fire ", eDialogCharacterType::Survivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "RAGE MY SLIMES!", eDialogCharacterType::SlimeKing, 0, false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(false, false));
    s.push_back(std::make_unique<ClickOnButtonStep>("SlimesShowPopupButton", true, true, false, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    // Input is blocked for the gap between the two taps and given back before the next button is
    // asked for, since that step needs the player's tap.
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("SlimesStartButton", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(-9.6f, 0.f, 2.5f), 10.0f, 0.75f));
    s.push_back(std::make_unique<WaitStep>(2.0f));
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(4.5f, 0.f, -1.0f), 10.0f, 6.0f));
    // The wave decides how long this takes, so no fixed wait would do. Input has been blocked
    // since before the camera trip and is given back only after the pause that follows.
    s.push_back(std::make_unique<WaitSlimeFreezeCampfireStep>());
    s.push_back(std::make_unique<WaitStep>(0.35f));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ShowBottomShadingStep>(true, true));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "If the slimes reaches the campfire they will <font=\"Headline-Bold\"><color=#41FF22>temporarily weaken</color></font> it!", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Tap on the slime to burst it before it makes more damages!", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(false, false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<MoveCameraToSlimeStep>(8.0f, 0.35f));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<ShowScreenBlockerStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("SlimeObject", false, false, true, false, false, false));
    // Must name the same object as the tap above. The names are plain strings, so the compiler
    // won't notice if one is changed alone.
    s.push_back(std::make_unique<ActivateMarkerContentStep>("SlimeObject", false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    s.push_back(std::make_unique<ShowScreenBlockerStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, true, "It is not over! you will regret insulting me", eDialogCharacterType::SlimeKing, 0, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    // Returns to the point the camera held during the wave. T1 and T4 use the same coordinates, so
    // a new resting point has to be changed in all three scripts.
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(4.5f, 0.f, -1.0f), 12.0f, 1.0f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<StopFocusCameraStep>(true, true));
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    s.push_back(std::make_unique<AnalyticsStep>(10, 1));
    return s;
}

}  // namespace campfire
