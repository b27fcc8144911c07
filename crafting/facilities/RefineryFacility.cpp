/*
 * Adds a turning saw to the shared crafting building, switched through the hook that
 * CheckCraftingVisuals calls on each refresh.
 */
#include "crafting/facilities/RefineryFacility.h"

#include "engine/assets/ComponentFields.h"
#include "ui/components/RotatorComponent.h"

namespace campfire {

void RefineryFacility::ReadFields(RefineryFacility& c, const engine::ComponentFields& f) {
    ReadCraftingFields(c, f);
    f.ReadRef("_sawRotation", c._sawRotation);
}

void RefineryFacility::SetWorkingExtras(bool working) {
    // The saw reference is optional; without it the rest of the working look is unaffected.
    if (_sawRotation) _sawRotation->SetEnabled(working);
}

}  // namespace campfire
