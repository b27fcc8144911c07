#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The island world's part of the game context: its models, signals, commands and records.
void BindWorld(GameBindings& bindings);
// The island world's component types that templates and scenes may name.
void RegisterWorldComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
