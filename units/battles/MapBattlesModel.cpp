/*
 * Owns the running fights and decides when one opens, grows and ends. A request for a battle joins
 * an existing one or opens a new one; a unit that is unregistered is taken out, and its battle
 * stops once a side is empty. Callers get plain pointers, which stay valid while the list grows
 * because each battle is allocated separately.
 */
#include "units/battles/MapBattlesModel.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "core/audio/eSoundType.h"
#include "engine/di/Injector.h"
#include "units/battles/BattleController.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/presentation/UnitAudio.h"
#include "world/map/MapsModel.h"

namespace campfire {

MapBattlesModel::MapBattlesModel(engine::di::Injector& injector) : _units(&injector.Get<UnitsModel>()) {
    _mapCommonJson = injector.Get<MapsModel>().GetMapCommonData();
    Start();
}

MapBattlesModel::MapBattlesModel(UnitsModel* units, MapCommonJson mapCommon) : _units(units), _mapCommonJson(mapCommon) { Start(); }

// The units may already be gone when the context goes: the battles are dropped untouched.
MapBattlesModel::~MapBattlesModel() { _unitGone.Reset(); }

// A unit that goes (pooled, destroyed) mid-fight leaves its battle, so none is left open.
void MapBattlesModel::Start() {
    _allBattles.clear();
    // Subscribed once, from either constructor; without units the model works but no one is
    // removed automatically.
    if (_units) _unitGone = _units->OnUnitUnregistered.Subscribe([this](Unit* unit) { OnUnitGone(unit); });
}

void MapBattlesModel::OnUnitGone(Unit* unit) {
    for (std::size_t i = 0; i < _allBattles.size(); ++i) {
        BattleController* battle = _allBattles[i].get();
        if (!battle->HasUnit(unit)) continue;
        battle->ExitBattle(unit);
        CheckBattle(battle);
        // Returning at once matters: CheckBattle may have erased this entry and shifted the rest,
        // and a unit is in one battle at most.
        return;
    }
}

BattleController* MapBattlesModel::GetBattleController(Unit* self, Unit* target) {
    for (auto& battle : _allBattles) {
        const auto enemies = battle->Enemies();
        const auto survivors = battle->Survivors();
        const auto holds = [](std::span<Unit* const> side, Unit* u) { return std::find(side.begin(), side.end(), u) != side.end(); };
        if (holds(enemies, self) || holds(enemies, target) || holds(survivors, self) || holds(survivors, target)) {
            // Does nothing for a caller that is already in, so asking again each tick is harmless
            // to its effects and its place in the queue.
            battle->AddUnit(self);
            return battle.get();
        }
    }
    _allBattles.push_back(std::make_unique<BattleController>(self, target));
    BattleController* battle = _allBattles.back().get();
    // Survivors are called in before the event, so listeners find the battle already filled.
    CheckNearbyUnits(*battle);
    OnStartBattle.Raise();
    return battle;
}

void MapBattlesModel::CheckNearbyUnits(BattleController& battle) {
    if (battle.Survivors().empty() || !_units) return;
    Unit* first = battle.Survivors().front();
    const glm::vec3 centre = first->Position();
    const auto all = _units->RegisteredUnits();
    for (Unit* unit : *all) {
        if (unit->UnitType != eUnitType::Survivor || !unit->Info().IsAlive()) continue;
        const UnitAiVariables* vars = unit->AiVariables();
        // Leaves out those fighting elsewhere and also the ones who opened this battle.
        if (vars && vars->BattleController) continue;
        const UnitStats* stats = unit->Controllers().Stats;
        if (!stats || !stats->HasHealth() || stats->IsHealing()) continue;
        // Measured from the first survivor, not from the enemy; a unit exactly on the radius still
        // joins.
        if (glm::distance(unit->Position(), centre) > _mapCommonJson.BattleSurvivorsCallRadius) continue;
        battle.AddUnit(unit);
    }
    // The call for help sounds even when nobody joined.
    if (first->Controllers().Audio) first->Controllers().Audio->PlaySound(eSoundType::IdleSurvivalHelp);
}

void MapBattlesModel::CheckBattle(BattleController* battle) {
    if (battle && !battle->IsBattleActive()) StopBattle(battle);
}

void MapBattlesModel::StopBattle(BattleController* battle) {
    const auto it = std::find_if(_allBattles.begin(), _allBattles.end(), [&](const auto& b) { return b.get() == battle; });
    if (it == _allBattles.end()) return;
    // Destroys the battle stopped before this one, so a pointer to a stopped battle must not be
    // kept past the next stop.
    _released.clear();
    _released.push_back(std::move(*it));
    // Off the list before its release, so code reached through an effect's Dispose no longer finds
    // it among the running battles.
    _allBattles.erase(it);
    _released.back()->ReleaseBattle();
}

bool MapBattlesModel::HasAnyActiveBattle() const {
    return std::any_of(_allBattles.begin(), _allBattles.end(), [](const auto& b) { return b->IsBattleActive(); });
}

// Goes by opening order, then joining order, and passes over survivors who are dead but have not
// left yet.
Unit* MapBattlesModel::GetAnyBattleSurvivorUnit() const {
    for (const auto& battle : _allBattles)
        for (Unit* unit : battle->Survivors())
            if (unit->Info().IsAlive()) return unit;
    return nullptr;
}

}  // namespace campfire
