/*
 * Builds the ordered step list for giving the second castaway work. It takes the same route as T1,
 * through the assign button and a resource to a castaway's card, but holds the game with a pause
 * at each tap. The windows are then closed by the script, a line of dialogue follows, and the
 * camera visits another part of the island and returns. The mission display is hidden from the
 * start until the camera is back.
 */
#include "progression/tutorial/scripts/T4_SecondSurvivorAssignment.h"

#include <glm/vec3.hpp>

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/CloseAllWindowsStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/MoveCameraStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/StopFocusCameraStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T4_SecondSurvivorAssignment::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    // The 37 steps below fit without the vector growing.
    s.reserve(37);
    s.push_back(std::make_unique<AnalyticsStep>(4, 0));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, true, "We need everyone’s help to survive so don’t forget to assign work to this new survivor.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<ClickOnButtonStep>("AssignNavigationButton", true, true, false, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("ResourceInfoItem", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // Differs from T1 only in the card's name; the flags are the same. The text must match the
    // name the card is known by, which the compiler can't check.
    s.push_back(std::make_unique<ClickOnButtonStep>("SecondSurvivorAssignCard", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    // T1 has the player tap AssignNavigationButton again at this point. Here the script closes the
    // windows itself, with input still blocked, and waits once more before the dialogue.
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<DialogTutorialStep>(true, true, true, true, "There might be other passengers to rescue while exploring the island.", eDialogCharacterType::Survivor, 0, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    // Input stays blocked for the trip out, the wait and the trip back, so the player can't pull
    // the camera away. The second move ends on the resting point that T1 and T10 also use.
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(22.0f, 0.f, 2.74f), 8.0f, 1.0f));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(4.5f, 0.f, -1.0f), 12.0f, 1.0f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    s.push_back(std::make_unique<StopFocusCameraStep>(true, true));
    s.push_back(std::make_unique<AnalyticsStep>(4, 1));
    return s;
}

}  // namespace campfire
