#pragma once

#include "ui/assets/AssetsEnumSprite.h"
#include "base/enums/eStorageItem.h"

namespace campfire {

// One icon per currency.
class CurrencyIcons : public AssetsEnumSprite<eStorageItem> {};

}  // namespace campfire
