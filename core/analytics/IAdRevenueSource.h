#pragma once

#include <functional>
#include <string>

#include "engine/core/Subscription.h"

namespace campfire {

// Where the analytics hear of paid ad revenue: the rewarded-video service above them answers.
class IAdRevenueSource {
public:
    using Listener = std::function<void(const std::string& adUnitIdentifier, const std::string& currency,
                                        const std::string& networkName, double value, const std::string& location)>;

    virtual ~IAdRevenueSource() = default;
    // Each revenue report from now on, while the subscription is held.
    virtual engine::Subscription SubscribeRevenue(Listener listener) = 0;
};

}  // namespace campfire
