#include "pickaxe/commands/PickaxeEquipItemCommand.h"

#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

PickaxeEquipItemCommand::PickaxeEquipItemCommand(engine::di::Injector& injector, const PickaxeEquipData& data)
    : _injector(injector), _pickaxe(injector.Get<PickaxeModel>()), _data(data) {}

void PickaxeEquipItemCommand::Execute() {
    _pickaxe.EquipItem(_data.New);
    if (_data.FromOffer) return;
    // The loot run's outcome: its pick leaves the saved wallet with the piece worn.
    if (auto* storage = _injector.TryGet<StorageModel>()) storage->SettleHeld(eStorageItem::Pickaxe);
    _pickaxe.SwitchToIdleMode();
}

}  // namespace campfire
