#include "shop/rewarded/RewardedModel.h"

#include "engine/log/Log.h"
#include "shop/rewarded/IRVService.h"

namespace campfire {

// The rewarded-video module binds the service; without it (a game built without ads) no video is ever ready.
RewardedModel::RewardedModel(engine::di::Injector& injector) : _service(injector.TryGet<IRVService>()) {}

void RewardedModel::Init() {
    if (_initialized) return;
    _initialized = true;
    if (!_service) {
        engine::log::Warning("ADS :: no rewarded-video service is bound; rewarded videos stay off");
        return;
    }
    _service->Init();
}

}  // namespace campfire
