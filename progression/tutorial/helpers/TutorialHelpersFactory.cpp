/*
 * Maps a tutorial id to a new helper object that knows when that tutorial may start.
 */
#include "progression/tutorial/helpers/TutorialHelpersFactory.h"

#include "progression/tutorial/helpers/T10_SlimesHelper.h"
#include "progression/tutorial/helpers/T11_ShopHelper.h"
#include "progression/tutorial/helpers/T2_ResourceSalesHelper.h"
#include "progression/tutorial/helpers/T3_CraftUpgradesHelper.h"
#include "progression/tutorial/helpers/T4_SecondSurvivorHelper.h"
#include "progression/tutorial/helpers/T5_NightZoneHelper.h"
#include "progression/tutorial/helpers/T6_FirstFightHelper.h"
#include "progression/tutorial/helpers/T7_NextRegionInfoHelper.h"
#include "progression/tutorial/helpers/T8_GachaHelper.h"
#include "progression/tutorial/helpers/T9_RefineryIntroductionHelper.h"

namespace campfire {

// The caller owns the result and gets a new helper on each call. It comes back bare: Inject has to
// fill in its models and signals before Init can subscribe, and until then it reacts to nothing.
std::unique_ptr<ATutorialHelper> TutorialHelpersFactory::Create(eTutorials id) {
    using T = eTutorials;
    switch (id) {
        case T::T2_ResourceSales: return std::make_unique<T2_ResourceSalesHelper>();
        case T::T3_CraftUpgrades: return std::make_unique<T3_CraftUpgradesHelper>();
        case T::T4_SecondSurvivorAssignment: return std::make_unique<T4_SecondSurvivorHelper>();
        case T::T5_NightZone: return std::make_unique<T5_NightZoneHelper>();
        case T::T6_FirstFight: return std::make_unique<T6_FirstFightHelper>();
        case T::T7_NextRegionInfo: return std::make_unique<T7_NextRegionInfoHelper>();
        case T::T8_Gacha: return std::make_unique<T8_GachaHelper>();
        case T::T9_RefineryIntroduction: return std::make_unique<T9_RefineryIntroductionHelper>();
        case T::T10_SlimesIntroduction: return std::make_unique<T10_SlimesHelper>();
        case T::T11_ShopIntroduction: return std::make_unique<T11_ShopHelper>();
        // An id without a case above has no helper, so callers must check for null. A new helper
        // class needs its own case here, or its tutorial silently ends up in this branch.
        default: return nullptr;
    }
}

}  // namespace campfire
