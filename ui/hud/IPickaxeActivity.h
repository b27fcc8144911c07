#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace campfire {

// Whether the expedition is shown instead of the island: the HUD swaps its counters, the bar
// highlights its tab, the island's ambience falls silent. The expedition sits above all of them
// and binds the answer.
class IPickaxeActivity {
public:
    virtual ~IPickaxeActivity() = default;

    virtual bool IsPickaxeActive() const = 0;
    // Each change, with the new state.
    virtual engine::Subscription SubscribePickaxeActivity(std::function<void(bool)> listener) = 0;
};

}  // namespace campfire
