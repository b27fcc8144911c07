#pragma once

#include "base/enums/ePickaxeItemType.h"
#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The piece the hero wears in one slot.
class PickaxeItemInfoPopupRequest : public AWindowRequest {
public:
    ePickaxeItemType SlotType = ePickaxeItemType::Undefined;
};

}  // namespace campfire
