#pragma once

#include <string>

#include "base/enums/ePickaxeItems.h"

namespace campfire {

class ConfigsProviderService;

// The picture a gear offer shows for its piece: the expedition's own icon of that piece, or the
// offer's picture (logged) while the icon table lacks it.
class ShopPickaxeItemIcon {
public:
    static std::string Get(const ConfigsProviderService* configs, ePickaxeItems item, const std::string& offerIcon);
};

}  // namespace campfire
