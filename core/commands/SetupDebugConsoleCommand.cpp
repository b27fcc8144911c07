#include "core/commands/SetupDebugConsoleCommand.h"

namespace campfire {

SetupDebugConsoleCommand::SetupDebugConsoleCommand(engine::di::Injector& injector) {
    (void)injector;
}

void SetupDebugConsoleCommand::Execute() {
    // The debug options console is not part of this build.
}

}  // namespace campfire
