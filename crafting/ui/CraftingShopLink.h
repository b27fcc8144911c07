#pragma once

namespace campfire {

class WindowsService;

// Where a skip short of speed-up tokens sends the player: the shop, on its token offer. The
// shop sits above crafting, so it is asked for by its window name.
class CraftingShopLink {
public:
    static constexpr const char* kShopWindow = "ShopWindow";

    // True when the shop was asked to open; false (logged) while the game has no shop.
    static bool OpenSpeedUpTokenOffer(WindowsService* windows);
};

}  // namespace campfire
