#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "config/MapDataDepositeJson.h"
#include "world/deposits/MapDepositesModelSave.h"

namespace engine {
class Random;
}

namespace campfire {

class IDepositView;

// A deposit registered by its view on the loaded map.
class MapDeposit {
public:
    MapDeposit(eResourceDeposit type, int zone, IDepositView* view, const MapDataDepositeJson* config, DepositSaveData* save);

    eResourceDeposit DepositType;
    int ZoneIndex;
    bool Sorted = false;
    bool Unlocked = false;
    int Level = 0;           // range level: the first campfire level whose light covers it
    float Distance = 0.f;    // to the campfire

    glm::vec3 Position() const;
    std::int32_t DepositUniqId() const { return _save ? _save->UniqID : 0; }
    bool IsRenewable() const { return _config && _config->Info.IsRenewable; }
    bool IsMobile() const { return _config && _config->Info.IsMobile; }
    bool HasAnyUnit() const;
    float CooldownLeft() const { return _save ? _save->CooldownLeft : -1.f; }
    const std::vector<eResourceItem>& ResourceItems() const { return _resources; }
    IDepositView* View() const { return _view; }
    const MapDataDepositeJson* Config() const { return _config; }
    DepositSaveData* Save() const { return _save; }
    void Rebind(DepositSaveData* save) { _save = save; }

    bool CanCollectResource(eResourceItem resource) const;
    bool HasResourcesLeft(eResourceItem resource) const;
    double GetBalanceValue(eFormulaParams param, int levelOffset) const;
    double GetCooldownTime(int campfireLevel) const;
    // (sum of units left, sum of capacities)
    std::pair<int, int> GetProgression() const;
    int GetTipHitValue(engine::Random& random) const;
    int GetTipMultiplier(engine::Random& random) const;
    void RecalcuateCapacity(int campfireLevel, float boost);

    // A stock a formula of the content gives, as the save holds it: a negative, non-number or
    // too large figure can only be a content fault, and becomes 0 or the largest stock (logged).
    static std::int32_t SaneCapacity(double value, eResourceDeposit type, int id);

private:
    const DepositResourceSaveData* Entry(eResourceItem resource) const;

    IDepositView* _view;
    const MapDataDepositeJson* _config;
    DepositSaveData* _save;
    std::vector<eResourceItem> _resources;
    std::vector<std::int32_t> _weightedMultipliers;
};

}  // namespace campfire
