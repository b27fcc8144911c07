#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/MapDataSoulsJson.h"
#include "config/UnitStatBalance.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "world/souls/MapSoulsModelSave.h"

namespace engine {
class Component;
class Random;
}  // namespace engine

namespace campfire {

class GameUpdateProviderService;
class MapFacilitiesModel;

// A soul on the map; its unit carries the same id.
struct MapSoul {
    int UniqID = 0;
    int RewardIndex = 0;
    int ZoneID = 0;
    engine::Component* Unit = nullptr;
    const MapDataSoulsJson* Config = nullptr;
    const UnitStatBalance* Balance = nullptr;

    // The zone's soul formula for the stat at the level; 0 when it has none.
    double GetBalanceValue(eUnitStats stat, int level) const { return Balance ? Balance->GetValue(stat, level) : 0.0; }
};

// Souls per zone, their reward shares and respawn cooldowns.
class MapSoulsModel : public ASavableModel<MapSoulsModelSave> {
public:
    struct ZoneSoulsData {
        int SoulsLimit = 0;
        int SoulsWasSpawned = 0;  // alive plus waiting to respawn
        float RewardMultiplier = 1.f;
        std::vector<float> RewardDistribution;
    };

    explicit MapSoulsModel(engine::di::Injector& injector);
    MapSoulsModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines, engine::Random& random,
                  std::vector<MapDataSoulsJson> configs, int campfireLevel);
    ~MapSoulsModel() override;

    // Whether souls may appear at all: once the sales tutorial is done. Closed while nothing answers.
    void SetCanSpawnAnySoul(std::function<bool()> check) { _canSpawnAny = std::move(check); }
    bool CanSpawnAnySoul() const { return _canSpawnAny && _canSpawnAny(); }
    bool CanSpawnSoulInZone(int zone) const;
    // None for a zone without configuration; such a soul takes no slot.
    MapSoul* RegisterSoul(int uniqID, int zoneID, engine::Component* soul);
    void UnregisterSoul(int uniqID, bool setToRespawn);
    // The active soul whose unit has that id, or null.
    MapSoul* GetSoul(int unitID) const;
    // The soul's id: the unit object's instance id, never one another live unit holds.
    int GetRandomSoulIdForUnit(const engine::Component& unit);
    float GetRewradMultiplierForSoul(const MapSoul& soul) const;
    void SkipCooldown();
    void ClickSoulEvent() { OnSoulClicked.Raise(); }
    void Tick(float dt);
    // Zone 0's limit: per unlocked survivor. In the game, applied at start and at each unlock.
    void ApplyCampfireZoneLimit(int unlockedSurvivors);
    // The level respawn times and multiplier draws use; in the game, the campfire's at each upgrade.
    void SetCampfireLevel(int level) { _campfireLevel = level; }
    int CampfireLevel() const { return _campfireLevel; }

    int ActiveSoulsOnMap() const { return static_cast<int>(_active.size()); }
    const ZoneSoulsData* Zone(int zone) const;

    engine::Event<> OnSoulCooldownEnded;
    engine::Event<> OnSoulClicked;

private:
    void Start(std::vector<MapDataSoulsJson> configs);
    void CheckRanges();
    void DrawMultiplier(int zone);
    float RespawnTime(int zone) const;

    engine::Random& _random;
    GameUpdateProviderService* _updates = nullptr;
    std::map<int, MapDataSoulsJson> _configs;
    std::map<int, UnitStatBalance> _balance;  // by zone
    std::map<int, ZoneSoulsData> _zones;
    std::map<int, int> _rewardIndex;  // per zone
    std::vector<std::unique_ptr<MapSoul>> _active;
    int _campfireLevel = 1;
    std::function<bool()> _canSpawnAny;
    engine::Subscription _tick, _survivorUnlocked, _campfireLevelUp;
};

}  // namespace campfire
