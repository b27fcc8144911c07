/*
 * Passes each revenue record of the rewarded-video service on to a listener as plain arguments,
 * for as long as the returned subscription holds.
 */
#include "shop/rewarded/RVAdRevenueSource.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "shop/rewarded/IRVService.h"

namespace campfire {

// Without the rewarded-video module there is no revenue to report.
RVAdRevenueSource::RVAdRevenueSource(engine::di::Injector& injector) : _service(injector.TryGet<IRVService>()) {}

engine::Subscription RVAdRevenueSource::SubscribeRevenue(Listener listener) {
    // An empty listener gets an empty subscription, since calling an empty std::function would
    // throw.
    if (!listener) return {};
    if (!_service) {
        engine::log::Warning("ANALYTICS :: no rewarded-video service; ad revenue is not reported");
        return {};
    }
    return _service->OnRevenueDisplay().Subscribe([listener = std::move(listener)](RVRevenueInfo info) {
        listener(info.AdUnitIdentifier, info.Currency, info.NetworkName, info.Value, info.Location);
    });
}

}  // namespace campfire
