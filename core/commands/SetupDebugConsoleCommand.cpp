#include "core/commands/SetupDebugConsoleCommand.h"

#include "core/debug/DebugConsole.h"

namespace campfire {

SetupDebugConsoleCommand::SetupDebugConsoleCommand(engine::di::Injector& injector) : _injector(injector) {}

void SetupDebugConsoleCommand::Execute() {
    // At once: the start sequence goes straight on.
    if (auto* console = _injector.TryGet<DebugConsole>()) console->Setup();  // none where the console is not bound
}

}  // namespace campfire
