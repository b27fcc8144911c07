#pragma once

#include <optional>

namespace campfire {

// What the reward tasks scale their coins by. The survivors (and their gear) sit above the
// units and bind the answers.
class IRewardPrices {
public:
    virtual ~IRewardPrices() = default;

    // The mean price of the next survivor upgrade; none while no survivor is unlocked.
    virtual std::optional<double> ReferencePrice() const = 0;
    // The percentage chance of a doubled enemy reward; only above 1 does it count.
    virtual float LootLuck() const = 0;
    // The gear's factor on enemy loot; 1 when nothing applies.
    virtual float EnemyLootBoost() const = 0;
};

}  // namespace campfire
