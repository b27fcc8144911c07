/*
 * Declares the command that asks the game context, looked up on construction, for its late
 * bindings.
 */
#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class GameContext;

class LateBindingsCommand : public engine::di::Command {
public:
    explicit LateBindingsCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    GameContext& _context;
};

}  // namespace campfire
