#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// The chest of a milestone wave: a common loot box of the gear gacha.
class SlimesClaimRewardCommand : public engine::di::Command {
public:
    explicit SlimesClaimRewardCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
