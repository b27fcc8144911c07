#pragma once

#include <optional>

#include "config/ItemPriceGenData.h"

namespace engine {
class Random;
}

namespace campfire {

// Coins of the expedition: the survivors' average upgrade price times a multiplier drawn by weight.
class PickaxeSoftPrice {
public:
    PickaxeSoftPrice() = delete;
    // No survivor unlocked (no average) pays nothing.
    static double Draw(engine::Random& random, const ItemPriceGenData& gen, std::optional<double> averagePrice);
};

}  // namespace campfire
