#include "core/commands/SetupDebugConsoleCommand.h"

#include "core/debug/DebugConsole.h"

namespace campfire {

SetupDebugConsoleCommand::SetupDebugConsoleCommand(engine::di::Injector& injector) : _injector(injector) {}

void SetupDebugConsoleCommand::Execute() {
    // At once: the start sequence goes straight on.
#ifdef CAMPFIRE_DEBUG_TOOLS
    if (auto* console = _injector.TryGet<DebugConsole>()) console->Setup();  // none where the console is not bound
#else
    (void)_injector;  // the player's build has no console
#endif
}

}  // namespace campfire
