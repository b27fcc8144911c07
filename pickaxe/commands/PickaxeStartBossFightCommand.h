#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// The fight against the current boss begins.
class PickaxeStartBossFightCommand : public engine::di::Command {
public:
    explicit PickaxeStartBossFightCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
