#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace campfire {

// The campfire's level, for the HUD and the navigation bar, which open the expedition's counters
// and tabs at a given level. The island owns the campfire and binds the answer.
class ICampfireLevel {
public:
    virtual ~ICampfireLevel() = default;

    virtual int CampfireLevel() const = 0;
    // Each level-up of the campfire, with its new level.
    virtual engine::Subscription SubscribeCampfireLevelUp(std::function<void(int)> listener) = 0;
};

}  // namespace campfire
