#pragma once

#include "base/enums/ePickaxeItems.h"
#include "ui/assets/AssetsEnumSprite.h"

namespace campfire {

// An icon per piece of expedition gear.
class PickaxeItemIcons : public AssetsEnumSprite<ePickaxeItems> {};

}  // namespace campfire
