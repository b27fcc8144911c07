/*
 * Maps a tutorial id to a newly built script, and passes requests for start conditions on to the
 * helpers factory. It keeps no state, so repeated calls with one id give independent objects owned
 * by the caller.
 */
#include "progression/tutorial/scripts/TutorialScripts.h"

#include "progression/tutorial/ATutorialStep.h"

#include "progression/tutorial/scripts/T10_SlimesIntroduction.h"
#include "progression/tutorial/scripts/T11_ShopIntroduction.h"
#include "progression/tutorial/scripts/T1_SurvivorsAssignment.h"
#include "progression/tutorial/scripts/T2_ResourceSales.h"
#include "progression/tutorial/scripts/T3_CraftUpgrades.h"
#include "progression/tutorial/scripts/T4_SecondSurvivorAssignment.h"
#include "progression/tutorial/scripts/T5_NightZone.h"
#include "progression/tutorial/scripts/T6_FirstFight.h"
#include "progression/tutorial/scripts/T7_NextRegionInfo.h"
#include "progression/tutorial/scripts/T8_Gacha.h"
#include "progression/tutorial/scripts/T9_RefineryIntroduction.h"
#include "progression/tutorial/helpers/TutorialHelpersFactory.h"

namespace campfire {

// The script object is built here, but its steps are not; they come from its Steps method. A new
// tutorial needs its header included above and a case here. Because of the default, compilers
// usually do not warn when an id has no case.
std::unique_ptr<ATutorial> TutorialScripts::CreateTutorial(eTutorials id) {
    switch (id) {
        case eTutorials::T1_SurvivorsAssignment: return std::make_unique<T1_SurvivorsAssignment>();
        case eTutorials::T2_ResourceSales: return std::make_unique<T2_ResourceSales>();
        case eTutorials::T3_CraftUpgrades: return std::make_unique<T3_CraftUpgrades>();
        case eTutorials::T4_SecondSurvivorAssignment: return std::make_unique<T4_SecondSurvivorAssignment>();
        case eTutorials::T5_NightZone: return std::make_unique<T5_NightZone>();
        case eTutorials::T6_FirstFight: return std::make_unique<T6_FirstFight>();
        case eTutorials::T7_NextRegionInfo: return std::make_unique<T7_NextRegionInfo>();
        case eTutorials::T8_Gacha: return std::make_unique<T8_Gacha>();
        case eTutorials::T9_RefineryIntroduction: return std::make_unique<T9_RefineryIntroduction>();
        case eTutorials::T10_SlimesIntroduction: return std::make_unique<T10_SlimesIntroduction>();
        case eTutorials::T11_ShopIntroduction: return std::make_unique<T11_ShopIntroduction>();
        // An id without a case gives null, so callers must check before use.
        default: return nullptr;
    }
}

// The game's start conditions, one per tutorial that has one.
std::unique_ptr<ATutorialHelper> TutorialScripts::CreateHelper(eTutorials id) {
    // Which ids have a condition is decided in the factory, so conditions are added there.
    return TutorialHelpersFactory::Create(id);
}

}  // namespace campfire
