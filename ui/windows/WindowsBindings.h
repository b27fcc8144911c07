#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// Where the window manager, the overlays, buttons, alerts, consent and settings join the game:
// their start steps, models and signals, and their components for templates.
void BindWindows(GameBindings& bindings);
void RegisterWindowsComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
