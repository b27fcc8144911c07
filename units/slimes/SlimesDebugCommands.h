#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;

// Console commands for trying the slime waves: "slimes_start" (as the popup's start button),
// "slimes_wave <n>", "slimes_end_wave" and "slimes_freeze <seconds>" (the waves model's cheats).
class SlimesDebugCommands {
public:
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);
};

}  // namespace campfire
