#pragma once

#include "config/eUnitStats.h"

namespace campfire {

class BattleController;
class IUnitData;
class MapBattlesModel;
class Unit;
struct UnitAiVariables;

// What the battle tasks ask of their unit and of the units they look at.
class BattleUnits {
public:
    BattleUnits() = delete;

    static BattleController* Battle(const IUnitData& data);
    static MapBattlesModel* Battles(const IUnitData& data);
    static bool HasHealth(Unit* unit);
    // Free to fight: alive on the map, with health, and not healed in the last moment.
    static bool CanBeFound(Unit* unit);
    static bool InBattle(Unit* unit);
    static float DeltaTime(const IUnitData& data);
    static float CurrentStat(Unit* unit, eUnitStats stat);
};

}  // namespace campfire
