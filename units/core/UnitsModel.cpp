/*
 * Keeps the registered units in one main list, with further lists for enemies and survivors, and
 * publishes each list as a shared immutable copy. Register and Unregister edit the lists, replace
 * the affected snapshots and only then raise the events, so listeners already see the new state.
 * Lookups for a single unit scan the main list in order of registration and return the first match
 * or null.
 */
#include "units/core/UnitsModel.h"

#include <algorithm>

#include "core/services/CoroutineProviderService.h"
#include "engine/di/Injector.h"
#include "units/core/Unit.h"

namespace campfire {

// All three start as one shared empty list, so no snapshot is ever null. The other two copy
// _registeredCache, which must therefore stay declared before them.
UnitsModel::UnitsModel() : _registeredCache(Rebuild({})), _survivorsCache(_registeredCache), _enemiesCache(_registeredCache) {}

UnitsModel::UnitsModel(engine::di::Injector& injector) : UnitsModel() { _coroutines = &injector.Get<CoroutineProviderService>(); }

void UnitsModel::Register(Unit* unit) {
    if (!unit || std::find(_registeredUnits.begin(), _registeredUnits.end(), unit) != _registeredUnits.end()) return;
    _registeredUnits.push_back(unit);
    _registeredCache = Rebuild(_registeredUnits);
    // The type the unit has now decides its list, so it must be set before this call; other kinds,
    // SurvivorPickaxe among them, enter the main list alone.
    if (unit->UnitType == eUnitType::Enemy) {
        _registeredEnemies.push_back(unit);
        _enemiesCache = Rebuild(_registeredEnemies);
    } else if (unit->UnitType == eUnitType::Survivor) {
        _registeredSurvivors.push_back(unit);
        _survivorsCache = Rebuild(_registeredSurvivors);
    }
    OnUnitRegistered.Raise(unit);
    OnUnitsUpdate.Raise();
}

void UnitsModel::Unregister(Unit* unit) {
    auto it = std::find(_registeredUnits.begin(), _registeredUnits.end(), unit);
    if (it == _registeredUnits.end()) return;
    _registeredUnits.erase(it);
    _registeredCache = Rebuild(_registeredUnits);
    // By the lists it is in, not its type now: the type is not meant to change while registered.
    if (std::erase(_registeredEnemies, unit) > 0) _enemiesCache = Rebuild(_registeredEnemies);
    if (std::erase(_registeredSurvivors, unit) > 0) _survivorsCache = Rebuild(_registeredSurvivors);
    // Without this, a remaining unit would keep pointing at one the model no longer holds.
    for (Unit* other : _registeredUnits)
        if (UnitAiVariables* vars = other->AiVariables(); vars && vars->LastAttackedBy == unit) vars->LastAttackedBy = nullptr;
    OnUnitUnregistered.Raise(unit);
    OnUnitsUpdate.Raise();
}

std::vector<Unit*> UnitsModel::GetUnitsWithType(eUnitType type) const {
    std::vector<Unit*> out;
    for (Unit* u : _registeredUnits)
        if (u->UnitType == type) out.push_back(u);
    return out;
}

Unit* UnitsModel::GetUnitWithType(eUnitType type) const {
    for (Unit* u : _registeredUnits)
        if (u->UnitType == type) return u;
    return nullptr;
}

// The type is checked too, because a unit of another kind may carry the same ConfigID.
Unit* UnitsModel::GetUnitBySurvivorID(std::int32_t id) const {
    for (Unit* u : _registeredUnits)
        if (u->UnitType == eUnitType::Survivor && u->ConfigID == id) return u;
    return nullptr;
}

void UnitsModel::WaitAndGetUnitWithType(eUnitType type, std::function<void(Unit*)> callback) {
    if (!callback) return;
    if (Unit* unit = GetUnitWithType(type)) {
        callback(unit);
        return;
    }
    if (!_coroutines) {
        // No routine service (a model made on its own): the registration itself answers.
        // The listener holds its own subscription and ends it on the first match.
        auto held = std::make_shared<engine::Subscription>();
        *held = OnUnitRegistered.Subscribe([type, callback, held](Unit* u) {
            if (u->UnitType != type) return;
            held->Reset();
            callback(u);
        });
        return;
    }
    _coroutines->Run([this, type, callback]() -> engine::Routine {
        // Looks once per frame, with no time limit, until a unit of the type is there.
        for (;;) {
            if (Unit* unit = GetUnitWithType(type)) {
                callback(unit);
                co_return;
            }
            co_await engine::NextFrame{};
        }
    });
}

Unit* UnitsModel::FindByUniqID(std::int32_t id) const {
    for (Unit* u : _registeredUnits)
        if (u->UniqID == id) return u;
    return nullptr;
}

}  // namespace campfire
