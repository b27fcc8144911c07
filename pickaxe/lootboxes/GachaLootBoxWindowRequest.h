#pragma once

#include <vector>

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class GachaItem;

// Opens the loot-box window on a box's items, in reveal order (they are in the inventory already).
class GachaLootBoxWindowRequest : public AWindowRequest {
public:
    std::vector<GachaItem*> GachaItems;
};

}  // namespace campfire
