/*
 * Builds the ordered step list that leads the player into the shop, to a coins offer, and back to
 * the navigation button it began with. Each of the three taps is asked for while the game is
 * paused, and before each one comes a wait with input blocked and the pause lifted.
 */
#include "progression/tutorial/scripts/T11_ShopIntroduction.h"

#include "progression/tutorial/steps/AnalyticsStep.h"
#include "progression/tutorial/steps/BlockInputStep.h"
#include "progression/tutorial/steps/ClickOnButtonStep.h"
#include "progression/tutorial/steps/CloseAllWindowsStep.h"
#include "progression/tutorial/steps/PauseGameStep.h"
#include "progression/tutorial/steps/WaitStep.h"

namespace campfire {

std::vector<std::unique_ptr<ATutorialStep>> T11_ShopIntroduction::Steps() {
    std::vector<std::unique_ptr<ATutorialStep>> s;
    // One slot for each step below; keep it in line when steps are added or removed.
    s.reserve(21);
    s.push_back(std::make_unique<AnalyticsStep>(11, 0));
    s.push_back(std::make_unique<CloseAllWindowsStep>());
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.5f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("ShopNavigationButton", true, true, false, true, true, false));
    // The pause is lifted before the wait and set again after it, so the wait falls in running
    // game time. Keep this order when another tap is added.
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    s.push_back(std::make_unique<ClickOnButtonStep>("ShopCoinsOffer", true, true, true, false, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<BlockInputStep>(true));
    s.push_back(std::make_unique<WaitStep>(1.0f));
    s.push_back(std::make_unique<BlockInputStep>(false));
    s.push_back(std::make_unique<PauseGameStep>(true));
    // Takes the same arguments as the first tap on this button, so both steps look for the same
    // target.
    s.push_back(std::make_unique<ClickOnButtonStep>("ShopNavigationButton", true, true, false, true, true, false));
    s.push_back(std::make_unique<PauseGameStep>(false));
    s.push_back(std::make_unique<AnalyticsStep>(11, 1));
    return s;
}

}  // namespace campfire
