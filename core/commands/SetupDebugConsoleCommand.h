/*
 * Declares the command that sets up the debug console.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class SetupDebugConsoleCommand : public engine::di::Command {
public:
    explicit SetupDebugConsoleCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    // Kept because the console is looked up in Execute, not on construction.
    engine::di::Injector& _injector;
};

}  // namespace campfire
