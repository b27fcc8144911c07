#include "shop/rewarded/RVServicesContext.h"

#include "engine/log/Log.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalRVService.h"

namespace campfire {

void RVServicesContext::MapBindings() { MapModels(); }

void RVServicesContext::MapModels() {
    // An SDK-backed service may have been bound first; it wins whichever context loads first.
    if (Has<IRVService>()) {
        engine::log::Info("ADS :: a rewarded-video service is already bound, keeping it");
        return;
    }
    Bind<IRVService>().CrossContext().ToSingleton<LocalRVService>();
}

}  // namespace campfire
