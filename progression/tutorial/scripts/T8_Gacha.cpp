/*
 * Builds the step list that leads the player through a first pickaxe outing: three rounds of loot
 * and equip, a boss fight, its reward, then equipping an item in the inventory. Each round trip
 * has the same shape: free the touches, ask for a tap, block the touches again, wait for the
 * screen to settle. Tap targets and windows are named by strings, which have to match the names
 * used by the UI. The script ends with touches free, the game running and the mission shown again.
 */
#include "progression/tutorial/scripts/T8_Gacha.h"

#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/HighlightElementStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/WaitForOpenPickaxeStep.h"
#include "progression/tutorial/steps/WaitForWindowClosedStep.h"
#include "progression/tutorial/steps/WaitForWindowOpenedStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T8_Gacha::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    // Equals the number of steps pushed below, 92, so filling the vector needs no reallocation.
    s.reserve(92);
    // Index 0 opens the tutorial's analytics and index 1 closes it. AnalyticsStep skips an index
    // that is not bigger than the last one sent, so the closing index must stay the larger.
    s.push_back(std::make_unique<AnalyticsStep>(8, 0));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // The fourth flag is true for the two navigation buttons of this script and false for its
    // other buttons. The flags are positional, so a swapped pair still compiles.
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeNavigationButton", true, true, false, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    // Waits for the pickaxe screen through its own step type, not by window name as the popups
    // below do; the fixed wait of 1.5 comes on top.
    s.push_back(std::make_unique<WaitForOpenPickaxeStep>());
    s.push_back(std::make_unique<WaitStep>(1.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // First of three equal rounds: tap loot, wait for the popup, wait 0.5 more, tap equip, wait
    // 0.65. The fixed waits add 1.15 a round, 3.45 over the three.
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeLootButton", true, true, true, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    // Touches are blocked before this wait, so a second tap cannot land while the popup is on its
    // way.
    s.push_back(std::make_unique<WaitForWindowOpenedStep>("PickaxeLootPopup", true));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeEquipButton", true, true, true, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    // A fixed wait, not a window wait, separates the equip tap from the next loot tap; touches
    // stay blocked until it has run out.
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    // Second round, with the same button and popup names as the first.
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeLootButton", true, true, true, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitForWindowOpenedStep>("PickaxeLootPopup", true));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeEquipButton", true, true, true, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    // Third and last round; after it the script turns to the boss button.
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeLootButton", true, true, true, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitForWindowOpenedStep>("PickaxeLootPopup", true));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeEquipButton", true, true, true, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // The boss takes two taps, this one and the fight button, with a fixed wait of 0.65 between
    // them.
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeBossButton", true, true, false, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeFightButton", true, true, true, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    // Spans the whole fight: touches stay blocked from the fight tap until the victory popup is
    // open and a further 0.75 has passed.
    s.push_back(std::make_unique<WaitForWindowOpenedStep>("PickaxeBossVictoryPopup", true));
    s.push_back(std::make_unique<WaitStep>(0.75f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("PickaxeRewardClaimButton", true, true, true, false, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(false));
    // The one wait in this script that runs with touches free, so the player can act on the loot
    // box window while the script waits for it to close. Blocking before it would leave the player
    // unable to tap the window away.
    s.push_back(std::make_unique<WaitForWindowClosedStep>("GachaLootBoxWindow"));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // From here the script leaves the pickaxe screen for the inventory, again tapping first and
    // then waiting for the named window.
    s.push_back(std::make_unique<ClickOnButtonStep>("EquipmentNavigationButton", true, true, false, true, true, true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitForWindowOpenedStep>("GachaInventoryWindow", true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("GachaInventoryItem", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // Both highlights are switched on before the equip tap and off after it, so they stay lit for
    // as long as the tap is awaited. Each name needs its matching step with false.
    s.push_back(std::make_unique<HighlightElementStep>("GachaItemBenefit", true));
    s.push_back(std::make_unique<HighlightElementStep>("GachaItemIcon", true));
    s.push_back(std::make_unique<ClickOnButtonStep>("GachaItemEquipButton", true, true, true, false, true, false));
    s.push_back(std::make_unique<HighlightElementStep>("GachaItemBenefit", false));
    s.push_back(std::make_unique<HighlightElementStep>("GachaItemIcon", false));
    // The mission hidden at the start returns just before the game is let run.
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<AnalyticsStep>(8, 1));
    return s;
}

}  // namespace campfire
