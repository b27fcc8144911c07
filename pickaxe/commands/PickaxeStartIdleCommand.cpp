/*
 * Returns the expedition to idle through the model, which is looked up when the command is
 * constructed.
 */
#include "pickaxe/commands/PickaxeStartIdleCommand.h"

#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

PickaxeStartIdleCommand::PickaxeStartIdleCommand(engine::di::Injector& injector) : _pickaxe(injector.Get<PickaxeModel>()) {}

void PickaxeStartIdleCommand::Execute() { _pickaxe.SwitchToIdleMode(); }

}  // namespace campfire
