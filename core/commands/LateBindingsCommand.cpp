/*
 * Applies the game context's late bindings as one step that is finished when Execute returns.
 */
#include "core/commands/LateBindingsCommand.h"

#include "core/contexts/GameContext.h"

namespace campfire {

LateBindingsCommand::LateBindingsCommand(engine::di::Injector& injector)
    : _context(injector.Get<GameContext>()) {}

void LateBindingsCommand::Execute() {
    _context.ApplyLateBindings();
}

}  // namespace campfire
