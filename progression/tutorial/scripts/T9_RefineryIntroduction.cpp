/*
 * Builds the step list that introduces the refinery: gifts first, then a camera move to the
 * building, two dialog lines, the taps that start a job, and the tap that skips its time. Between
 * taps the game runs with touches blocked for a fixed wait, since this script has no step that
 * waits for a window. The end restores the mission display, the running game, free touches and the
 * camera.
 */
#include "progression/tutorial/scripts/T9_RefineryIntroduction.h"

#include <glm/vec3.hpp>

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/AddCurrencyStep.h"
#include "progression/tutorial/steps/AddResourceStep.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/CloseAllWindowsStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/HighlightElementStep.h"
#include "progression/tutorial/steps/MoveCameraStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/ShowBottomShadingStep.h"
#include "progression/tutorial/steps/ShowShadingStep.h"
#include "progression/tutorial/steps/StopFocusCameraStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T9_RefineryIntroduction::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    // Equals the 52 steps pushed below, which spares the vector any regrowth.
    s.reserve(52);
    s.push_back(std::make_unique<AnalyticsStep>(9, 0));
    // Both gifts come before any refinery tap, so the wood and the token are already added when
    // the recipe and skip buttons are reached. The add steps end within their own start and need
    // no wait after them.
    s.push_back(std::make_unique<AddResourceStep>(eResourceItem::Wood, 1000));
    s.push_back(std::make_unique<AddCurrencyStep>(eStorageItem::SpeedUpToken, 1));
    // Closes open windows before the camera moves, so that none covers the view of the building.
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<MoveCameraStep>(glm::vec3(5.0f, 0.f, -11.5f), 10.0f, 1.0f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(true, true));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // The font and colour tags are part of the string; each opening tag needs its closing one when
    // the text is edited.
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Impressive! You actually built the <font=\"Headline-Bold\"><color=#41FF22>refinery</color></font>!", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Now, you can refine resources to create entirely new ones.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(false, false));
    // The game runs only while the shading is taken away and is paused again for the navigation
    // tap.
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("RefineryNavigationButton", true, true, true, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("RefinerySlot", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("RefineryRecipe", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    // The game has been running since the recipe tap and is not paused until after the wait of
    // 1.5, so the job's time can pass while it is highlighted. With the 1.0 before it, 2.5 goes by
    // before the dialog.
    s.push_back(std::make_unique<ShowShadingStep>(true, true, false));
    s.push_back(std::make_unique<HighlightElementStep>("RefineryProgressTime", true));
    s.push_back(std::make_unique<WaitStep>(1.5f));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<BlockInputStep>(false));
    // The apostrophe in this text is a non-ASCII character, so the file's encoding has to survive
    // edits.
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Refining resource takes time. Let’s skip it!", eDialogCharacterType::OldSurvivor, 0, false));
    // Goes off before the skip tap, leaving the button as the next thing to notice.
    s.push_back(std::make_unique<HighlightElementStep>("RefineryProgressTime", false));
    s.push_back(std::make_unique<ClickOnButtonStep>("RefinerySkipTimeButton", true, true, true, false, true, false));
    // Here the block comes before the unpause: the game runs for 0.35 after the skip, and no tap
    // can land in that time.
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<WaitStep>(0.35f));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<BlockInputStep>(false));
    // The output stays highlighted through the dialog about it and is cleared right after.
    s.push_back(std::make_unique<HighlightElementStep>("RefineryResourceOutput", true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, false, "<font=\"Headline-Bold\"><color=#41FF22>Sell</color></font> or use this new resource to <font=\"Headline-Bold\"><color=#41FF22>craft new upgrades!</color></font>", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<HighlightElementStep>("RefineryResourceOutput", false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    // Ends the hold on the camera that the move to the refinery began.
    s.push_back(std::make_unique<StopFocusCameraStep>(true, true));
    s.push_back(std::make_unique<AnalyticsStep>(9, 1));
    return s;
}

}  // namespace campfire
