#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

class DebugConsole;

// Console commands for the tutorials: "tutorials_complete [auto]" (the model's cheats: every
// tutorial, or the first only), "tutorial_end" (ends the running one) and "tutorial_show
// dialog|lift" (the presentation on screen: a dialog over the shading, or the settings gear
// lifted above it with the hand at it).
class TutorialDebugCommands {
public:
    static void RegisterCommands(DebugConsole& console, engine::di::Injector& injector);
};

}  // namespace campfire
