/*
 * Draws one slime kind for a group by pairing its kinds with their weights and leaving the
 * weighted choice to RandomUtils.
 */
#include "config/SlimeGroupInfo.h"

#include <algorithm>

#include "base/utils/RandomUtils.h"

namespace campfire {

eSlimeType SlimeGroupInfo::GetRandomUnitType(engine::Random& random) const {
    // Three kinds with two weights give two pairs, so neither index runs past its list.
    const std::size_t n = std::min(UnitsIDs.size(), UnitWeight.size());
    std::vector<RandomUtils::Input<eSlimeType>> pairs;
    pairs.reserve(n);
    for (std::size_t k = 0; k < n; ++k) pairs.push_back({UnitsIDs[k], UnitWeight[k]});
    if (pairs.empty()) return eSlimeType::Regular;
    return RandomUtils::GetItemByChance(random, pairs);
}

}  // namespace campfire
