#pragma once

#include "base/enums/ePickaxeItems.h"

namespace engine::bt {
class TaskRegistry;
}

namespace campfire {

class IPickaxeExpedition;
class IUnitData;

// The conditions of the expedition's units ("_Units/Pickaxe"), each registered once.
void RegisterPickaxeConditions(engine::bt::TaskRegistry& tasks);

// What they read: the expedition of the unit's context (none outside a game), and the weapon in
// the unit's hand (Undefined when it holds none or has no objects module).
IPickaxeExpedition* ExpeditionOf(const IUnitData& task);
ePickaxeItems WeaponInHand(const IUnitData& task);

}  // namespace campfire
