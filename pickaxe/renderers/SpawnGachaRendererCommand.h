#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine {
class Runtime;
}

namespace campfire {

class ConfigsProviderService;
class GameContext;

// Spawns the gear preview and makes its controller injectable everywhere.
class SpawnGachaRendererCommand : public engine::di::Command {
public:
    explicit SpawnGachaRendererCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    ConfigsProviderService& _configs;
    engine::Runtime& _runtime;
    GameContext& _context;
};

}  // namespace campfire
