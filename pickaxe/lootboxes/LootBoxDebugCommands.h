#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;

// The console's way to open any loot box, as a reward would.
class LootBoxDebugCommands {
public:
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);
};

}  // namespace campfire
