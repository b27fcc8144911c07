/*
 * Maps a slot number to its module, so that Unit::InitModules can inject and initialise the slots
 * in a loop.
 */
#include "units/core/UnitControllers.h"

#include "units/animation/UnitAnimate.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitModules.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"

namespace campfire {

AUnitModule* UnitControllers::Slot(std::size_t index) const {
    // The cases must keep the order of kSlotNames: 2 is Stats in both.
    switch (index) {
        case 0: return Move;
        case 1: return Animate;
        case 2: return Stats;
        case 3: return Objects;
        case 4: return Resources;
        case 5: return Emoji;
        case 6: return Info;
        case 7: return Interactions;
        case 8: return Healthbar;
        case 9: return Audio;
        default: return nullptr;
    }
}

}  // namespace campfire
