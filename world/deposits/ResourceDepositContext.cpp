#include "world/deposits/ResourceDepositContext.h"

#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "world/camera/CameraController.h"
#include "world/storage/StorageModel.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/enemies/MapEnemiesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/map/MapsModel.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {

ResourceDepositContext::ResourceDepositContext(engine::di::Injector& injector)
    : PoolService(injector.TryGet<IPoolService>()),
      Audio(injector.TryGet<AudioService>()),
      Maps(injector.Get<MapsModel>()),
      Facilities(injector.Get<MapFacilitiesModel>()),
      Deposites(injector.Get<MapDepositesModel>()),
      Objectives(injector.Get<MapObjectivesModel>()),
      Configs(injector.Get<ConfigsProviderService>()),
      Storage(injector.Get<StorageModel>()),
      Camera(injector.TryGet<CameraController>()),
      Enemies(injector.TryGet<MapEnemiesModel>()),
      Souls(injector.TryGet<MapSoulsModel>()) {}

}  // namespace campfire
