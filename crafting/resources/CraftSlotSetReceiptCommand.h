#pragma once

#include "crafting/resources/CraftSlotSetData.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class ResourcesCraftingModel;

// Puts a recipe into a slot; a craft under way there gives its inputs back first.
class CraftSlotSetReceiptCommand : public engine::di::Command {
public:
    CraftSlotSetReceiptCommand(engine::di::Injector& injector, const CraftSlotSetData& data);
    void Execute() override;

private:
    bool CanSet() const;
    ResourcesCraftingModel& _crafting;
    CraftSlotSetData _data;
};

}  // namespace campfire
