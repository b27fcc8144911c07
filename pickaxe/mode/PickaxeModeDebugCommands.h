#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;

// Console lines that start what the expedition's windows will start: a loot run
// ("pickaxe_loot") and the next boss fight ("pickaxe_boss"), on the expedition already entered.
class PickaxeModeDebugCommands {
public:
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);
};

}  // namespace campfire
