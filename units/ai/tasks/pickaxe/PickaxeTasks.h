#pragma once

namespace engine::bt {
class TaskRegistry;
}

namespace campfire {

class IPickaxeBattleData;
class IUnitData;

// The tasks of the expedition's hero and bosses ("_Units/Pickaxe"), each registered once.
void RegisterPickaxeTasks(engine::bt::TaskRegistry& tasks);

// The expedition's boss fight as the unit's context reaches it; none outside a game.
IPickaxeBattleData* BattleDataOf(const IUnitData& task);

}  // namespace campfire
