#pragma once

#include "engine/di/Injector.h"

namespace campfire {

class AudioService;
class CameraController;
class ConfigsProviderService;
class IPoolService;
class MapDepositesModel;
class MapEnemiesModel;
class MapFacilitiesModel;
class MapObjectivesModel;
class MapSoulsModel;
class MapsModel;
class StorageModel;

// What every deposit of the map and its companions need, injected once for the whole map.
// The deposits are plain components, so they get it from the map's initialiser.
class ResourceDepositContext {
public:
    explicit ResourceDepositContext(engine::di::Injector& injector);

    IPoolService* PoolService;
    AudioService* Audio;
    MapsModel& Maps;
    MapFacilitiesModel& Facilities;
    MapDepositesModel& Deposites;
    MapObjectivesModel& Objectives;
    ConfigsProviderService& Configs;
    StorageModel& Storage;
    CameraController* Camera;
    MapEnemiesModel* Enemies;
    MapSoulsModel* Souls;
};

}  // namespace campfire
