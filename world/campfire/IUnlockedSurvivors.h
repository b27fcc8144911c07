#pragma once

#include <functional>
#include <utility>

#include "engine/core/Subscription.h"

namespace campfire {

// The unlocked survivors the island's souls and enemies scale with. The survivors sit above the
// island and bind the answer; without a binding none is unlocked.
class IUnlockedSurvivors {
public:
    virtual ~IUnlockedSurvivors() = default;

    virtual int UnlockedSurvivorsCount() const = 0;
    // The rounded average and the highest level of the unlocked survivors (1 and 1 when none).
    virtual std::pair<int, int> UnlockedSurvivorLevels() const = 0;
    // Each unlock as it happens.
    virtual engine::Subscription SubscribeSurvivorUnlocked(std::function<void()> listener) = 0;
};

}  // namespace campfire
