/*
 * Declares the command that spawns the loot-box preview.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine {
class Runtime;
}

namespace campfire {

class ConfigsProviderService;

class SpawnLootboxRendererCommand : public engine::di::Command {
public:
    explicit SpawnLootboxRendererCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    // Held by reference, so both must outlive the command.
    ConfigsProviderService& _configs;
    engine::Runtime& _runtime;
};

}  // namespace campfire
