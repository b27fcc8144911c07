#include "pickaxe/commands/PickaxeEquipItemCommand.h"

#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

PickaxeEquipItemCommand::PickaxeEquipItemCommand(engine::di::Injector& injector, const PickaxeEquipData& data)
    : _pickaxe(injector.Get<PickaxeModel>()), _data(data) {}

void PickaxeEquipItemCommand::Execute() {
    _pickaxe.EquipItem(_data.New);
    if (!_data.FromOffer) _pickaxe.SwitchToIdleMode();
}

}  // namespace campfire
