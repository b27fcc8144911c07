#pragma once

#include "base/enums/eLootBoxType.h"
#include "ui/assets/AssetsEnumSprite.h"

namespace campfire {

// One sprite per kind of box (the lucky wheel shows them).
class LootboxIcons : public AssetsEnumSprite<eLootBoxType> {};

}  // namespace campfire
