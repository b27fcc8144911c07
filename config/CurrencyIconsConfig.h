#pragma once

#include "config/CurrencyIcons.h"
#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The asset configuration that carries the currency icons (coins, gems, picks, ad tickets,
// speed-up tokens), for price and requirement displays.
class CurrencyIconsConfig : public AAssetConfig {
public:
    CurrencyIcons Icons;

    void ReadFields(JsonFieldReader& r) { r.Read("Icons", Icons); }
};

}  // namespace campfire
