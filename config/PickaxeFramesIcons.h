#pragma once

#include "base/enums/ePickaxeRarity.h"
#include "ui/assets/AssetsEnumSprite.h"

namespace campfire {

// A frame sprite per rarity of expedition gear.
class PickaxeFramesIcons : public AssetsEnumSprite<ePickaxeRarity> {};

}  // namespace campfire
