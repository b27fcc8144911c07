#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// The end of a loot run: a piece is rolled and offered in the loot popup, and the run is counted.
class PickaxeLootRewardCommand : public engine::di::Command {
public:
    explicit PickaxeLootRewardCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
