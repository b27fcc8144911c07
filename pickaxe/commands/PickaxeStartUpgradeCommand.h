#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// Starts the pick upgrade when the player holds its price in gems.
class PickaxeStartUpgradeCommand : public engine::di::Command {
public:
    explicit PickaxeStartUpgradeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
