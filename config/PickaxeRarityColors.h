#pragma once

#include "base/enums/ePickaxeRarity.h"
#include "ui/assets/AssetsEnumColor.h"

namespace campfire {

// A colour per rarity of expedition gear (names, frames).
class PickaxeRarityColors : public AssetsEnumColor<ePickaxeRarity> {};

}  // namespace campfire
