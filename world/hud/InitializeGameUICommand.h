#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class GameUIManager;

// Start-up: shows the gameplay UI content.
class InitializeGameUICommand : public engine::di::Command {
public:
    explicit InitializeGameUICommand(engine::di::Injector& injector);
    void Execute() override;

private:
    GameUIManager* _manager = nullptr;
};

}  // namespace campfire
