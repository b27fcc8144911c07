/*
 * Builds the ordered step list that introduces craft upgrades: a short talk, the unlocking of the
 * navigation item, and three taps that end on the popup's button. The talk, the unlock and the
 * first tap share one pause. After that, input is blocked for a wait before each further tap.
 */
#include "progression/tutorial/scripts/T3_CraftUpgrades.h"

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/CloseAllWindowsStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowBottomShadingStep.h"
#include "progression/tutorial/steps/UnlockNavigationButtonStep.h"
#include "progression/tutorial/steps/WaitStep.h"
#include "ui/navigation/eNavigationBarItemType.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T3_CraftUpgrades::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    // Room for exactly the 24 steps below.
    s.reserve(24);
    s.push_back(std::make_unique<AnalyticsStep>(3, 0));
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // One shading pair encloses both lines of the talk, and the lines pass false for their own
    // third and fourth flags. Lines that stand alone in the other scripts pass true for the third.
    s.push_back(std::make_unique<ShowBottomShadingStep>(true, true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "Great job so far. I'm beginning to think we have a real chance to escape this island.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, false, false, "It’s about time we craft a bigger campfire!", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<ShowBottomShadingStep>(false, false));
    // Comes before the tap on the button it unlocks and after the talk, so the item appears once
    // the player has been told why.
    s.push_back(std::make_unique<UnlockNavigationButtonStep>(eNavigationBarItemType::CraftUpgrades));
    s.push_back(std::make_unique<ClickOnButtonStep>("CraftUpgradesNavigationButton", true, true, true, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("CraftUpgradeItem", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    // The only tap in this script made with the game running. No pause is set before it, so none
    // has to be lifted before the script ends.
    s.push_back(std::make_unique<ClickOnButtonStep>("CraftUpgradePopupButton", true, true, true, false, true, false));
    // Follows the tap directly, so the closing mark is reached only once the tap step is done.
    s.push_back(std::make_unique<AnalyticsStep>(3, 1));
    return s;
}

}  // namespace campfire
