#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// Spends a pick on a loot run; with none, nothing happens.
class PickaxeStartLootCommand : public engine::di::Command {
public:
    explicit PickaxeStartLootCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
