#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// A lost fight: the shop's gear-up offer when it has one, else the defeat popup.
class PickaxeBossDefeatCommand : public engine::di::Command {
public:
    explicit PickaxeBossDefeatCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
