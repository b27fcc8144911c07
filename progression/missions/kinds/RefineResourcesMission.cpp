/*
 * Counts like its base class and leads the go button to the crafting window's Refined tab.
 */
#include "progression/missions/kinds/RefineResourcesMission.h"

#include "progression/missions/kinds/CraftingWindowFocus.h"

namespace campfire {

void RefineResourcesMission::FocusOnMissionTarget() { CraftingWindowFocus::Open(*_injector, eCraftingType::Refined, false); }

}  // namespace campfire
