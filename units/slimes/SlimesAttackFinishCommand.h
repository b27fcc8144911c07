#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// Tells the player the wave is over.
class SlimesAttackFinishCommand : public engine::di::Command {
public:
    explicit SlimesAttackFinishCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
