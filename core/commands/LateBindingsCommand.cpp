#include "core/commands/LateBindingsCommand.h"

#include "core/contexts/GameBindings.h"
#include "core/contexts/GameContext.h"
namespace campfire {

LateBindingsCommand::LateBindingsCommand(engine::di::Injector& injector)
    : _context(injector.Get<GameContext>()), _bindings(injector.Get<GameBindings>()) {}

void LateBindingsCommand::Execute() {
    _context.ApplyLateBindings(_bindings);
}

}  // namespace campfire
