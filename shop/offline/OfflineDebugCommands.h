#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;

// Console command for trying time away: "offline_away HOURS" leaves the game (focus lost),
// moves the wall clock and comes back through the same focus notices the platform sends.
class OfflineDebugCommands {
public:
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);
};

}  // namespace campfire
