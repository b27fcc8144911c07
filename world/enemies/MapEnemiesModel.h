#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "config/MapDataEnemyJson.h"
#include "config/UnitStatBalance.h"
#include "core/saves/ASavableModel.h"
#include "world/enemies/MapEnemiesModellSave.h"

namespace engine {
class Component;
class Random;
}  // namespace engine

namespace campfire {

class MapEnemiesModel;

// An enemy on the map. Its unit carries the same id (spawners give the unit the id they
// register).
struct MapEnemy {
    int ZoneID = 0;
    int UniqID = 0;
    int Level = 1;
    engine::Component* Unit = nullptr;
    const MapDataEnemyJson* Config = nullptr;
    const UnitStatBalance* Balance = nullptr;
    MapEnemiesModel* Model = nullptr;

    // The reward step in force at that campfire level; null without steps.
    const EnemyRewardJson* GetReward(int campfireLevel) const;
    // The kind's formula for the stat at the level; 0 when it has none.
    double GetBalanceValue(eUnitStats stat, int level) const;
    // Despawned from a fixed point: the save waits the kind's respawn time.
    void SetRespawnCooldown() const;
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

    // (rounded average, highest) level of the unlocked survivors; (1, 1) while nothing answers.
    void SetSurvivorLevels(std::function<std::pair<int, int>()> levels) { _survivorLevels = std::move(levels); }

    // None for a unit whose kind is not configured; such a unit takes no zone slot.
    MapEnemy* RegisterEnemy(int uniqID, int zoneID, int configId, engine::Component* unit);
    void UnregisterEnemy(int uniqID, int zoneID);
    bool TriggerDepositInZone(int zone);
    bool CanSpawnEnemyInZone(int zone) const;
    int GetEnemyLevel();
    // The active enemy whose unit has that id, or null.
    MapEnemy* GetEnemy(int unitID) const;
    bool EnemyHasSave(int uniqID) const;
    EnemySaveData* GetEnemySave(int uniqID);
    void ClearEnemySave(int uniqID);
    // A new save starts at level 0, free to spawn, and is written with the next save.
    EnemySaveData& GetOrCreateEnemySave(int uniqID, const MapDataEnemyJson& configuration);
    // Made when missing (not saved until the next write).
    IEnemyColldown& GetCooldownData(int uniqID);
    void Tick(float dt);

    const ZoneEnemyData* Zone(int zone) const;
    const std::vector<std::unique_ptr<MapEnemy>>& ActiveEnemies() const { return _active; }

private:
    void Start(std::vector<MapDataEnemyJson> configs);
    void CheckRanges();

    engine::Random& _random;
    std::map<int, MapDataEnemyJson> _configs;
    std::map<int, UnitStatBalance> _balance;  // by enemy kind
    std::map<int, ZoneEnemyData> _zones;
    std::vector<std::unique_ptr<MapEnemy>> _active;
    std::function<int()> _campfireLevel;
    int _campfireMaxLevel = 0;
    std::function<std::pair<int, int>()> _survivorLevels;
    engine::Subscription _tick;
};

}  // namespace campfire
