#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "config/MapDataEnemyJson.h"
#include "core/saves/ASavableModel.h"
#include "world/enemies/MapEnemiesModellSave.h"

namespace engine {
class Component;
class Random;
}  // namespace engine

namespace campfire {

struct MapEnemy {
    int ZoneID = 0;
    int UniqID = 0;
    int Level = 1;
    engine::Component* Unit = nullptr;
    const MapDataEnemyJson* Config = nullptr;

    // The reward step in force at that campfire level; null without steps.
    const EnemyRewardJson* GetReward(int campfireLevel) const;
};

// Enemies per zone against the zone's limit, their levels, respawn cooldowns and saves.
class MapEnemiesModel : public ASavableModel<MapEnemiesModellSave> {
public:
    struct ZoneEnemyData {
        int EnemyLimit = 0;
        int EnemiesWasSpawned = 0;
        int EnemyTriggerValue = 0;
        int DepositsWasTriggered = 0;
    };

    explicit MapEnemiesModel(engine::di::Injector& injector);
    MapEnemiesModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines, engine::Random& random,
                    std::vector<MapDataEnemyJson> configs, std::vector<ZoneEnemyData> zonesByIndex, std::function<int()> campfireLevel);
    ~MapEnemiesModel() override;

    // (rounded average, highest) level of the unlocked survivors; (1, 1) until survivors say.
    void SetSurvivorLevels(std::function<std::pair<int, int>()> levels) { _survivorLevels = std::move(levels); }

    // None for a unit whose kind is not configured; such a unit takes no zone slot.
    MapEnemy* RegisterEnemy(int uniqID, int zoneID, int configId, engine::Component* unit);
    void UnregisterEnemy(int uniqID, int zoneID);
    bool TriggerDepositInZone(int zone);
    bool CanSpawnEnemyInZone(int zone) const;
    int GetEnemyLevel();
    EnemySaveData* GetEnemySave(int uniqID);
    void ClearEnemySave(int uniqID);
    EnemySaveData& GetCooldownData(int uniqID);
    void SetRespawnCooldown(const MapEnemy& enemy);
    void Tick(float dt);

    const ZoneEnemyData* Zone(int zone) const;
    const std::vector<std::unique_ptr<MapEnemy>>& ActiveEnemies() const { return _active; }

private:
    void Start(std::vector<MapDataEnemyJson> configs);

    engine::Random& _random;
    std::map<int, MapDataEnemyJson> _configs;
    std::map<int, ZoneEnemyData> _zones;
    std::vector<std::unique_ptr<MapEnemy>> _active;
    std::function<int()> _campfireLevel;
    std::function<std::pair<int, int>()> _survivorLevels;
    engine::Subscription _tick;
};

}  // namespace campfire
