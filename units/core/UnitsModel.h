#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "units/core/eUnitType.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class CoroutineProviderService;
class Unit;

// The units live on the map: every unit is in it while its object is enabled, in order of
// registration. The snapshots it hands out never change, so they can be iterated while units
// come and go.
class UnitsModel {
public:
    using Snapshot = std::shared_ptr<const std::vector<Unit*>>;

    UnitsModel();
    explicit UnitsModel(engine::di::Injector& injector);

    // Called by units only; a second registration (or an unknown unregistration) does nothing.
    void Register(Unit* unit);
    // Also clears every other unit's reference to it as its last attacker.
    void Unregister(Unit* unit);

    // Snapshots: a caller may keep and iterate one while units register and unregister.
    Snapshot RegisteredUnits() const { return _registeredCache; }
    Snapshot RegisteredSurvivors() const { return _survivorsCache; }
    Snapshot RegisteredEnemies() const { return _enemiesCache; }

    std::vector<Unit*> GetUnitsWithType(eUnitType type) const;
    Unit* GetUnitWithType(eUnitType type) const;
    Unit* GetUnitBySurvivorID(std::int32_t id) const;
    // Calls back once with the earliest unit of that type: at once when there is one, else on
    // the first frame one is registered.
    void WaitAndGetUnitWithType(eUnitType type, std::function<void(Unit*)> callback);
    // The registered unit with that unique id, or null.
    Unit* FindByUniqID(std::int32_t id) const;
    void Construct() {}

    engine::Event<Unit*> OnUnitRegistered;
    engine::Event<Unit*> OnUnitUnregistered;
    engine::Event<> OnUnitsUpdate;

private:
    static Snapshot Rebuild(const std::vector<Unit*>& list) { return std::make_shared<const std::vector<Unit*>>(list); }

    CoroutineProviderService* _coroutines = nullptr;
    std::vector<Unit*> _registeredUnits, _registeredSurvivors, _registeredEnemies;
    Snapshot _registeredCache, _survivorsCache, _enemiesCache;
};

}  // namespace campfire
