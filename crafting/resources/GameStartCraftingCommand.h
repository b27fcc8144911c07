/*
 * Declares the command that starts the crafting tick; it borrows the crafting model, which must
 * outlive it.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class ResourcesCraftingModel;

class GameStartCraftingCommand : public engine::di::Command {
public:
    explicit GameStartCraftingCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    ResourcesCraftingModel& _crafting;
};

}  // namespace campfire
