#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class PickaxeModel;

// Back to idle once a fight is completed.
class PickaxeStartIdleCommand : public engine::di::Command {
public:
    explicit PickaxeStartIdleCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    PickaxeModel& _pickaxe;
};

}  // namespace campfire
