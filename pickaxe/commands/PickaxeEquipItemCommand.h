#pragma once

#include "engine/di/Command.h"
#include "pickaxe/commands/PickaxeEquipData.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class PickaxeModel;

// Puts the piece on the hero; a piece from a loot run also ends the run.
class PickaxeEquipItemCommand : public engine::di::Command {
public:
    PickaxeEquipItemCommand(engine::di::Injector& injector, const PickaxeEquipData& data);
    void Execute() override;

private:
    engine::di::Injector& _injector;
    PickaxeModel& _pickaxe;
    PickaxeEquipData _data;
};

}  // namespace campfire
