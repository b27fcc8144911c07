#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// Starts the next slime wave (the model ignores it while one runs).
class SlimesAttackStartCommand : public engine::di::Command {
public:
    explicit SlimesAttackStartCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
