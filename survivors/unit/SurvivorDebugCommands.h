#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;

// Console commands for trying the haul before the management window exists:
// "assign_survivor <id> <resource>" and "unassign_survivor <id>", through the same signals the
// window's buttons dispatch; "unlock_survivor <id>" frees a tied-up survivor through the unlock
// signal the console alone dispatches.
class SurvivorDebugCommands {
public:
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);
};

}  // namespace campfire
