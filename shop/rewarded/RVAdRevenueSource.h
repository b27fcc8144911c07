#pragma once

#include "core/analytics/IAdRevenueSource.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class IRVService;

// The rewarded-video service's revenue reports, for the analytics.
class RVAdRevenueSource : public IAdRevenueSource {
public:
    explicit RVAdRevenueSource(engine::di::Injector& injector);
    engine::Subscription SubscribeRevenue(Listener listener) override;

private:
    IRVService* _service = nullptr;
};

}  // namespace campfire
