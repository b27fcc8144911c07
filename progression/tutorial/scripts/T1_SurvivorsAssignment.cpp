/*
 * Builds the ordered step list for the first launch, from the opening cinematic to the first
 * castaway being sent to work. The opening is prepared behind full shading: the game UI and
 * mission display are hidden and the camera is placed before the shading lifts. A dialogue
 * follows, then the UI returns and four taps lead through the assignment. Most of the script runs
 * without a pause; only the last tap is enclosed in one. Unlike the other scripts here, it sends
 * analytics marks along the way as well as at both ends.
 */
#include "progression/tutorial/scripts/T1_SurvivorsAssignment.h"

#include <glm/vec3.hpp>

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/MoveCameraStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/ShowBottomShadingStep.h"
#include "progression/tutorial/steps/ShowGameUIStep.h"
#include "progression/tutorial/steps/ShowShadingStep.h"
#include "progression/tutorial/steps/StopFocusCameraStep.h"
#include "progression/tutorial/steps/StopFollowCameraStep.h"
#include "progression/tutorial/steps/SurvivorFollowCameraStep.h"
#include "progression/tutorial/steps/WaitForFinishCinematicStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T1_SurvivorsAssignment::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    s.reserve(48);
    // The first number is the same in all four marks of this script and the second counts up from
    // 0 to 3. A mark added in the middle would shift the later ones, and the meaning of figures
    // already gathered with them.
    s.push_back(std::make_unique<AnalyticsStep>(1, 0));
    // Goes up before the cinematic wait and comes down only after the camera has been placed, so
    // the setup between them happens behind it.
    s.push_back(std::make_unique<ShowShadingStep>(true, true, true));
    s.push_back(std::make_unique<WaitForFinishCinematicStep>());
    s.push_back(std::make_unique<AnalyticsStep>(1, 1));
    s.push_back(std::make_unique<ShowGameUIStep>(false, true));
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    // The last argument is 0.0f, where the camera moves in T4 and T10 pass a larger value. The
    // shading is still up at this point.
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(4.5f, 0.f, -1.0f), 8.0f, 0.0f));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    s.push_back(std::make_unique<ShowShadingStep>(false, false, false));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<AnalyticsStep>(1, 2));
    s.push_back(std::make_unique<ShowBottomShadingStep>(true, true));
    // The curly apostrophe is not ASCII, so the text depends on this file being saved and compiled
    // with the encoding the game expects. The same holds for the other lines that use one.
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Feeling any better, young man? You’re lucky I managed to pull you out of that plane wreck.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(true, true, false, false, "Who are you? ", eDialogCharacterType::Survivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "I used to be a trillionaire, searching for the legendary treasures of this island.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "A storm wrecked my boat, and I’ve been stranded here for years.", eDialogCharacterType::OldSurvivor, 0, false));
    // The quotes inside the markup are escaped for C++, and the tags close in reverse order, color
    // before font. Keep both when the text is changed or translated.
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "My shipwreck is down on the north beach. Maybe you can fix it someday and <font=\"Headline-Bold\"><color=#41FF22>get off this island</color></font>.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "First things first, we need to stay warm. Can you gather some <font=\"Headline-Bold\"><color=#41FF22>wood</color></font> for a fire? I’m too old to do it myself.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(false, false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    // The UI has been hidden since the cinematic. It has to be back before the next tap, because
    // AssignNavigationButton is part of the navigation the player must reach.
    s.push_back(std::make_unique<ShowGameUIStep>(true, false));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<ClickOnButtonStep>("AssignNavigationButton", true, true, false, true, true, false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<ClickOnButtonStep>("ResourceInfoItem", true, true, true, false, true, false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<ClickOnButtonStep>("FirstSurvivorAssignCard", true, true, true, false, true, false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    // The wait above runs first, then the game is held only for the tap that follows.
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("AssignNavigationButton", true, true, false, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<SurvivorFollowCameraStep>(0, 10.0f, 0.0f));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    // Ends the follow begun two steps earlier. Without it the camera would still be tied to the
    // castaway when the script hands control back.
    s.push_back(std::make_unique<StopFollowCameraStep>());
    s.push_back(std::make_unique<StopFocusCameraStep>(true, true));
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<AnalyticsStep>(1, 3));
    return s;
}

}  // namespace campfire
