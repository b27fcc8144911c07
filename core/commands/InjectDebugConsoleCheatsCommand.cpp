#include "core/commands/InjectDebugConsoleCheatsCommand.h"

#include <memory>

#include "core/debug/DebugConsole.h"
#include "core/debug/DebugConsoleCheats.h"

namespace campfire {

InjectDebugConsoleCheatsCommand::InjectDebugConsoleCheatsCommand(engine::di::Injector& injector) : _injector(injector) {}

void InjectDebugConsoleCheatsCommand::Execute() {
#ifdef CAMPFIRE_DEBUG_TOOLS
    // The game ships no options: the console gets the container and its context, at once.
    // Bound only in builds with the debug tools and a console template.
    auto* console = _injector.TryGet<DebugConsole>();
    if (!console) return;
    auto cheats = std::make_shared<DebugConsoleCheats>();
    cheats->Context = DebugConsoleContext(_injector);
    console->SetCheats(std::move(cheats));
#else
    // The player's build has no cheats: the step runs and hands the console nothing.
    (void)_injector;
#endif
}

}  // namespace campfire
