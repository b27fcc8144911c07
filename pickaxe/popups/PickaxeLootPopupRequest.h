#pragma once

#include "ui/windows/AWindowRequest.h"
#include "units/pickaxe/PickaxePlayerEquip.h"

namespace campfire {

// Offers a looted piece to the player, to put on or to drop.
class PickaxeLootPopupRequest : public AWindowRequest {
public:
    PickaxePlayerEquip NewItem;
};

}  // namespace campfire
