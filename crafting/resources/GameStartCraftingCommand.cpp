/*
 * Starts the crafting model's tick when executed; constructing the command only looks the model
 * up.
 */
#include "crafting/resources/GameStartCraftingCommand.h"

#include "crafting/resources/ResourcesCraftingModel.h"

namespace campfire {

GameStartCraftingCommand::GameStartCraftingCommand(engine::di::Injector& injector)
    : _crafting(injector.Get<ResourcesCraftingModel>()) {}

void GameStartCraftingCommand::Execute() { _crafting.StartModelTick(); }

}  // namespace campfire
