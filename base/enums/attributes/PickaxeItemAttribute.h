#pragma once

#include "base/enums/ePickaxeItemType.h"
#include "base/enums/ePickaxeRarity.h"

namespace campfire {

// The slot a piece of expedition gear is worn in and how rare it is.
struct PickaxeItemAttribute {
    ePickaxeItemType Type = ePickaxeItemType::Undefined;
    ePickaxeRarity Rarity = ePickaxeRarity::Undefined;
};

}  // namespace campfire
