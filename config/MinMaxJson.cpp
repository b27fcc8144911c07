/*
 * Draws a random integer from a configured range.
 */
#include "config/MinMaxJson.h"

#include <algorithm>
#include <random>

#include "engine/random/Random.h"

namespace campfire {

std::int32_t MinMaxJson::GetValue(engine::Random& random) const {
    // The distribution needs ordered bounds: Min 5, Max 2 draws from 2 to 5.
    std::uniform_int_distribution<std::int32_t> draw(std::min(Min, Max), std::max(Min, Max));
    return draw(random.Engine());
}

}  // namespace campfire
