/*
 * Looks up a gear piece's sprite in the icon config and falls back to the offer's own picture.
 */
#include "shop/ui/ShopPickaxeItemIcon.h"

#include "config/PickaxeItemIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/log/Log.h"

namespace campfire {

std::string ShopPickaxeItemIcon::Get(const ConfigsProviderService* configs, ePickaxeItems item, const std::string& offerIcon) {
    const auto* icons = configs ? configs->Get<PickaxeItemIconsConfig>() : nullptr;
    // No provider, no config and no sprite for the piece all end as an empty string, so one check
    // covers them.
    const std::string icon = icons ? icons->ItemIcons.GetSprite(item) : std::string();
    if (!icon.empty()) return icon;
    engine::log::Warning("SHOP :: no gear icon for the piece " + std::to_string(static_cast<int>(item)) +
                         "; the offer's picture stands for it");
    return offerIcon;
}

}  // namespace campfire
