/*
 * Counts like its base class and leads the go button to the crafting window's Items tab.
 */
#include "progression/missions/kinds/ProduceItemsMission.h"

#include "progression/missions/kinds/CraftingWindowFocus.h"

namespace campfire {

void ProduceItemsMission::FocusOnMissionTarget() { CraftingWindowFocus::Open(*_injector, eCraftingType::Items, false); }

}  // namespace campfire
