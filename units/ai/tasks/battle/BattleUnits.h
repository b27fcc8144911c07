#pragma once

#include <string_view>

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
    // Asked for by the task named (said once per game when the battles are not bound).
    static MapBattlesModel* Battles(const IUnitData& data, std::string_view task);
    static bool HasHealth(Unit* unit);
    // Free to fight: alive on the map, with health, and not healed in the last moment.
    static bool CanBeFound(Unit* unit);
    static bool InBattle(Unit* unit);
    static float DeltaTime(const IUnitData& data);
    static float CurrentStat(Unit* unit, eUnitStats stat);
};

}  // namespace campfire
