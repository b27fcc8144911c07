#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace campfire {

// Whether the refinery is open, for the navigation bar's refinery tab. Crafting binds the
// answer.
class IRefinedCraftingUnlock {
public:
    virtual ~IRefinedCraftingUnlock() = default;

    virtual bool IsRefinedCraftingUnlocked() const = 0;
    // The moment the refinery opens.
    virtual engine::Subscription SubscribeRefinedCraftingUnlocked(std::function<void()> listener) = 0;
};

}  // namespace campfire
