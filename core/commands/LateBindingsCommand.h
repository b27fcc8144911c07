#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace engine::di {
class Context;
}

namespace campfire {

class GameBindings;
class GameContext;

class LateBindingsCommand : public engine::di::Command {
public:
    explicit LateBindingsCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    engine::di::Context& _context;
    const GameBindings& _bindings;
};

}  // namespace campfire
