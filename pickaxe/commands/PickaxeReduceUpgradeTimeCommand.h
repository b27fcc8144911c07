#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

// A rewarded video takes time off the running pick upgrade.
class PickaxeReduceUpgradeTimeCommand : public engine::di::Command {
public:
    explicit PickaxeReduceUpgradeTimeCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Injector& _injector;
};

}  // namespace campfire
