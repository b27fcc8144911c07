#include "core/commands/InjectDebugConsoleCheatsCommand.h"

namespace campfire {

InjectDebugConsoleCheatsCommand::InjectDebugConsoleCheatsCommand(engine::di::Injector& injector) {
    (void)injector;
}

void InjectDebugConsoleCheatsCommand::Execute() {
    // The debug options console is not part of this build.
}

}  // namespace campfire
