#pragma once

#include "crafting/resources/CraftSlotClearData.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class ResourcesCraftingModel;

// Empties a slot; a craft under way there gives its inputs back first.
class CraftSlotClearCommand : public engine::di::Command {
public:
    CraftSlotClearCommand(engine::di::Injector& injector, const CraftSlotClearData& data);
    void Execute() override;

private:
    ResourcesCraftingModel& _crafting;
    CraftSlotClearData _data;
};

}  // namespace campfire
