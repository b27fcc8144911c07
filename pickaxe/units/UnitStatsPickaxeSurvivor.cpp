#include "pickaxe/units/UnitStatsPickaxeSurvivor.h"

#include "engine/di/Injector.h"
#include "units/pickaxe/IPickaxeExpedition.h"

namespace campfire {

void UnitStatsPickaxeSurvivor::Inject(engine::di::Injector& injector) { _pickaxe = &injector.Get<IPickaxeExpedition>(); }

void UnitStatsPickaxeSurvivor::Init(Unit* unit) {
    UnitStats::Init(unit);
    // Replacing the subscription ends an earlier one: a hero initialised again listens once.
    if (_pickaxe) _equipment = _pickaxe->SubscribeEquipmentUpdated([this] { SetStats(); });
    SetStats();
}

void UnitStatsPickaxeSurvivor::SetStats() {
    if (!_pickaxe) return;
    for (const auto& [stat, value] : _pickaxe->CalculateCurrentPlayerStats()) SetStat(stat, UnitStat(value));
}

void UnitStatsPickaxeSurvivor::Dispose() { _equipment.Reset(); }

}  // namespace campfire
