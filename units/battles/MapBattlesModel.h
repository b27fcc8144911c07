#pragma once

#include <memory>
#include <vector>

#include "config/MapCommonJson.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class BattleController;
class Unit;
class UnitsModel;

// The fights running on the map, in opening order. Not saved: a reload starts with none.
class MapBattlesModel {
public:
    explicit MapBattlesModel(engine::di::Injector& injector);
    MapBattlesModel(UnitsModel* units, MapCommonJson mapCommon);
    ~MapBattlesModel();

    // The first battle that holds either unit takes the caller in; else a new one opens
    // between them, calls nearby survivors in and is announced.
    BattleController* GetBattleController(Unit* self, Unit* target);
    void CheckNearbyUnits(BattleController& battle);
    // Stops a battle one of whose sides is empty.
    void CheckBattle(BattleController* battle);
    void StopBattle(BattleController* battle);
    bool HasAnyActiveBattle() const;
    Unit* GetAnyBattleSurvivorUnit() const;

    std::size_t BattlesCount() const { return _allBattles.size(); }
    const MapCommonJson& MapCommon() const { return _mapCommonJson; }

    engine::Event<> OnStartBattle;

private:
    void Start();
    void OnUnitGone(Unit* unit);

    UnitsModel* _units = nullptr;
    MapCommonJson _mapCommonJson;
    std::vector<std::unique_ptr<BattleController>> _allBattles;
    // Stopped battles live until the next stop: a task may still hold one within its tick.
    std::vector<std::unique_ptr<BattleController>> _released;
    engine::Subscription _unitGone;
};

}  // namespace campfire
