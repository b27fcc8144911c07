#pragma once

#include <functional>
#include <string>

namespace campfire {

// Where the analytics hear of paid ad revenue: the rewarded-video service above them answers.
class IAdRevenueSource {
public:
    using Listener = std::function<void(const std::string& adUnitIdentifier, const std::string& currency,
                                        const std::string& networkName, double value, const std::string& location)>;

    virtual ~IAdRevenueSource() = default;
    // Each revenue report from now on; there is no unsubscribing.
    virtual void SubscribeRevenue(Listener listener) = 0;
};

}  // namespace campfire
