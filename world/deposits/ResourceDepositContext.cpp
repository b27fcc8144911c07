/*
 * Looks up, in one pass, the services and models that deposits work with, and keeps plain pointers
 * and references to them. The context owns none of them, so they must outlive it.
 */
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

// There is no partial context: if one lookup throws, construction fails as a whole, and
// ResourcesInitializator catches that and goes on without a context. The members are filled in the
// order the class declares them.
ResourceDepositContext::ResourceDepositContext(engine::di::Injector& injector)
    : PoolService(&injector.Get<IPoolService>()),
      Audio(&injector.Get<AudioService>()),
      Maps(injector.Get<MapsModel>()),
      Facilities(injector.Get<MapFacilitiesModel>()),
      Deposites(injector.Get<MapDepositesModel>()),
      Objectives(injector.Get<MapObjectivesModel>()),
      Configs(injector.Get<ConfigsProviderService>()),
      Storage(injector.Get<StorageModel>()),
      Camera(&injector.Get<CameraController>()),
      Enemies(&injector.Get<MapEnemiesModel>()),
      Souls(&injector.Get<MapSoulsModel>()) {}

}  // namespace campfire
