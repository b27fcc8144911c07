#pragma once

#include <functional>

#include "engine/core/Subscription.h"

namespace campfire {

// Whether the expedition is shown instead of the island, for the island's ambience. The
// expedition sits above the island and binds the answer; without a binding it never is.
class IPickaxeActivity {
public:
    virtual ~IPickaxeActivity() = default;

    virtual bool IsPickaxeActive() const = 0;
    // Each change, with the new state.
    virtual engine::Subscription SubscribePickaxeActivity(std::function<void(bool)> listener) = 0;
};

}  // namespace campfire
