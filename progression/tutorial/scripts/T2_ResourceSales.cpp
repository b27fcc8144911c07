/*
 * Builds the ordered step list that takes the player from a finished mission to a wood sale and
 * then to a castaway's upgrade. The first half stays in the UI: claim the mission, unlock and open
 * storage, sell. The second half turns to the world, where the camera goes to the castaway and a
 * tap on him must open the upgrade window. Nearly every tap follows one rhythm: block input, wait,
 * unblock, pause, tap, resume. Pause and input are switched by separate steps, so a step moved
 * across one of them runs in a different state.
 */
#include "progression/tutorial/scripts/T2_ResourceSales.h"

#include "progression/tutorial/eDialogCharacterType.h"
#include "progression/tutorial/steps/ActivateMarkerContentStep.h"
#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/CloseAllWindowsStep.h"
#include "progression/tutorial/steps/DialogTutorialStep.h"
#include "progression/tutorial/steps/MoveCameraToSurvivorStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/ShowActiveMissionStep.h"
#include "progression/tutorial/steps/ShowScreenBlockerStep.h"
#include "progression/tutorial/steps/StopFocusCameraStep.h"
#include "progression/tutorial/steps/UnlockNavigationButtonStep.h"
#include "progression/tutorial/steps/WaitForWindowOpenedStep.h"
#include "progression/tutorial/steps/WaitStep.h"
#include "ui/navigation/eNavigationBarItemType.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T2_ResourceSales::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    // Counts the 81 steps below, so the pointers are never moved to a larger block while the list
    // is filled.
    s.reserve(81);
    s.push_back(std::make_unique<AnalyticsStep>(2, 0));
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<MoveCameraToSurvivorStep>(0, 8.0f, 0.0f));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("ActiveMissionItem", true, true, false, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    // Input is closed during the wait so that a stray tap can't get ahead of the script, and
    // opened again before the old castaway speaks.
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, true, "Good job! Would you sell me some wood? I’ll share my treasure with you.", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    // Has to come before the tap on StorageNavigationButton, which asks the player to use the item
    // unlocked here.
    s.push_back(std::make_unique<UnlockNavigationButtonStep>(eNavigationBarItemType::Storage));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("StorageNavigationButton", true, true, true, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.65f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("StorageRawItem", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("StorageSellButton", true, true, false, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // The fourth flag is false here, while the other two dialogue lines of this script pass true.
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, false, "Use these coins to upgrade your survivors!", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.25f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // The same button and the same arguments as the tap that led into storage, now asked for after
    // the sale.
    s.push_back(std::make_unique<ClickOnButtonStep>("StorageNavigationButton", true, true, true, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    // The mission display stays hidden through the whole upgrade part and comes back near the end
    // of the script.
    s.push_back(std::make_unique<ShowActiveMissionStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.4f));
    s.push_back(std::make_unique<MoveCameraToSurvivorStep>(0, 8.0f, 0.35f));
    s.push_back(std::make_unique<WaitStep>(0.25f));
    // The pause is set before input is given back, the reverse of the order used for the UI taps
    // above. The castaway lives in the world, so the game is held before the player may tap him.
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<BlockInputStep>(false));
    // Up until the upgrade window has opened, so it also covers the time between the tap on the
    // castaway and the window.
    s.push_back(std::make_unique<ShowScreenBlockerStep>(true));
    s.push_back(std::make_unique<ActivateMarkerContentStep>("MainSurvivorObject", true));
    s.push_back(std::make_unique<ClickOnButtonStep>("MainSurvivorObject", false, false, true, false, false, false));
    // Switches off what was switched on just before the tap. All three steps must carry the same
    // name.
    s.push_back(std::make_unique<ActivateMarkerContentStep>("MainSurvivorObject", false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    // Waits for the window itself where the other gaps use a fixed time, because the taps below
    // need something inside it. The pause is lifted first, so the window opens while the game is
    // running.
    s.push_back(std::make_unique<WaitForWindowOpenedStep>("SurvivorUpgradeWindow", true));
    s.push_back(std::make_unique<ShowScreenBlockerStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.25f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // The first of two taps on the same item. The calls differ only in the fifth flag, false here
    // and true in the second, so they are not duplicates to be merged.
    s.push_back(std::make_unique<ClickOnButtonStep>("SurvivorsAbilityItem", true, true, false, true, false, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(0.25f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("SurvivorsAbilityItem", true, true, false, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    // The script closes the upgrade window by itself while input is still blocked, then waits
    // again before the last dialogue.
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<WaitStep>(0.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<DialogTutorialStep>(false, true, true, true, "Your survivor now gathers resources more quickly. <font=\"Headline-Bold\"><color=#41FF22>Keep upgrading them to increase their efficiency even further!</color></font>", eDialogCharacterType::OldSurvivor, 0, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<StopFocusCameraStep>(true, false));
    s.push_back(std::make_unique<ShowActiveMissionStep>(true));
    // T11 later sends the player to ShopNavigationButton, and among these scripts this is the step
    // that unlocks the Shop item.
    s.push_back(std::make_unique<UnlockNavigationButtonStep>(eNavigationBarItemType::Shop));
    s.push_back(std::make_unique<AnalyticsStep>(2, 1));
    return s;
}

}  // namespace campfire
