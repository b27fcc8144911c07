#pragma once

namespace campfire {

class WindowsService;

// Where a skip short of speed-up tokens sends the player: the shop, on its token offers.
class CraftingShopLink {
public:
    // True when the shop was asked to open.
    static bool OpenSpeedUpTokenOffer(WindowsService* windows);
};

}  // namespace campfire
