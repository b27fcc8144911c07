#pragma once

#include <cstdint>

#include "base/enums/eResourceItem.h"
#include "crafting/eCraftingType.h"
#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens a facility's recipe list for one slot; the choice goes to that slot.
class CraftingReceiptsWindowRequest : public AWindowRequest {
public:
    eResourceItem FocusResource{};
    eCraftingType StartTab = eCraftingType::Refined;
    // The slot by its id: the slot objects belong to the crafting model.
    std::int32_t CraftSlotID = 0;
};

}  // namespace campfire
