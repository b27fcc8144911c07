/*
 * Multiplies the average price by one weighted random multiplier: with an average of 200 and a
 * drawn multiplier of 0.5 it returns 100.
 */
#include "pickaxe/commands/PickaxeSoftPrice.h"

#include <algorithm>
#include <vector>

#include "base/utils/RandomUtils.h"

namespace campfire {

double PickaxeSoftPrice::Draw(engine::Random& random, const ItemPriceGenData& gen, std::optional<double> averagePrice) {
    if (!averagePrice || gen.Multipliers.empty()) return 0.0;
    std::vector<RandomUtils::Input<float>> chances;
    // Pairs by position up to the shorter list; with three multipliers and two weights the third
    // can't be drawn.
    const std::size_t n = std::min(gen.Multipliers.size(), gen.Weights.size());
    for (std::size_t i = 0; i < n; ++i) chances.push_back({gen.Multipliers[i], gen.Weights[i]});
    if (chances.empty()) return 0.0;
    return *averagePrice * static_cast<double>(RandomUtils::GetItemByChance(random, chances));
}

}  // namespace campfire
