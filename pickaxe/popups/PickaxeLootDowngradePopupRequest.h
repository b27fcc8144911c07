#pragma once

#include "pickaxe/popups/eDowngradeType.h"
#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The loot popup's one-time warning.
class PickaxeLootDowngradePopupRequest : public AWindowRequest {
public:
    eDowngradeType DowngradeType = eDowngradeType::YourItemBetter;
};

}  // namespace campfire
