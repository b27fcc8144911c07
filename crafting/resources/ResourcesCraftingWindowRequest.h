#pragma once

#include "crafting/eCraftingType.h"
#include "base/enums/eResourceItem.h"
#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the refinery and workshop screen.
class ResourcesCraftingWindowRequest : public AWindowRequest {
public:
    eCraftingType StartTab = eCraftingType::Refined;
    eResourceItem FocusResource{};
    bool NeedOpenRecipesPopup = false;
};

}  // namespace campfire
