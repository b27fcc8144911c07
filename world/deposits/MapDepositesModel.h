#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/MapDataDepositeJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "world/deposits/DepositCraftUpgradeEffects.h"
#include "world/deposits/MapDeposit.h"
#include "world/deposits/MapDepositesModelSave.h"

namespace engine {
class Random;
}

namespace campfire {

class GameUpdateProviderService;
class IDepositView;
class MapFacilitiesModel;
class MapFacility;
class MapObjectivesModel;
class MapsModel;

// The stock of every deposit of the map: gathered, cooled down, refilled; the deposits sorted by
// distance from the campfire into range levels; which are open; coin tips per zone.
class MapDepositesModel : public ASavableModel<MapDepositesModelSave> {
public:
    struct ZoneTipsData {
        int TipsLimit = 0;
        int TipsSpawned = 0;
    };

    explicit MapDepositesModel(engine::di::Injector& injector);
    ~MapDepositesModel() override;

    // None (logged) when the deposit cannot take part: no configuration for its type and zone,
    // a zone the map does not have, or an id another live deposit of its type already has.
    MapDeposit* RegisterDeposite(eResourceDeposit type, int zoneIndex, int uniqID, IDepositView* view);
    // The destroyed view's own record goes, whatever else stands in its zone.
    void UnregisterDeposite(eResourceDeposit type, int zoneIndex, int uniqID, IDepositView* view);
    DepositSaveData* GetOrCreateDepositeSave(eResourceDeposit type, int id, const MapDataDepositeJson* config, int campfireLevel, int zoneIndex);

    // Null campfire: the deposits keep their order and stay unsorted (logged).
    void SortDeposites(const MapFacility* campfire);
    int CollectFromDeposit(eResourceDeposit type, int uniqID, eResourceItem resource, int toCollect);
    void Tick(float dt);

    void GetDepositesWithLevel(std::vector<MapDeposit*>& list, eResourceItem resource, int level) const;
    MapDeposit* GetDeposit(eResourceItem resource) const;
    MapDeposit* GetDeposit(eResourceDeposit type, int uniqID) const;
    DepositSaveData* GetDepositeSave(eResourceDeposit type, int id) const;
    std::vector<eResourceItem> GetUnlockedResources() const;
    bool CheckResourceUnlockedByZone(eResourceItem resource) const;
    double GetResourceCapacityForZone(eResourceItem resource, int zone) const;
    bool CanSpawnTip(int zone) const;
    void RegisterTip(int zone);
    void UnregisterTip(int zone);
    DepositCraftUpgradeEffects& CraftUpgradeEffects() { return _effects; }
    // After the capacity boost was raised: deposits not cooling down grow by what they gained.
    void ApplyCapacityBoost();
    void CheckZoneUnlocks();

    const std::vector<std::unique_ptr<MapDeposit>>& ActiveDeposits() const { return _active; }
    int CampfireLevel() const { return _campfireLevel; }

    engine::Event<eResourceDeposit, std::int32_t, eResourceItem> OnDepositCollected;
    engine::Event<eResourceDeposit, std::int32_t> OnDepositOnColldown;
    engine::Event<eResourceDeposit, std::int32_t> OnDepositRestored;

private:
    const MapDataDepositeJson* FindConfig(eResourceDeposit type, int zone) const;
    const std::vector<MapDataDepositeJson>* CurrentConfigs() const;
    void RebindSaves();
    void Restore(DepositSaveData& save);
    MapDeposit* FindActive(eResourceDeposit type, int uniqID, bool unlockedOnly) const;

    MapsModel& _maps;
    MapFacilitiesModel& _facilities;
    MapObjectivesModel& _objectives;
    GameUpdateProviderService& _updates;
    std::map<std::int32_t, std::vector<MapDataDepositeJson>> _configs;
    std::vector<std::unique_ptr<MapDeposit>> _active;
    std::map<eResourceItem, std::vector<MapDeposit*>> _byResource;
    std::map<int, std::vector<MapDeposit*>> _byZone;
    std::map<int, std::vector<eResourceItem>> _zoneResources;
    std::map<int, ZoneTipsData> _tips;
    int _campfireLevel = 0;
    DepositCraftUpgradeEffects _effects;
    engine::Subscription _tick;
    engine::Subscription _campfireLevelup;
    engine::Subscription _objectiveCompleted;
};

}  // namespace campfire
