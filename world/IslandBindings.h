#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The island's map side of the world subsystem: camera, deposits, enemies, souls, objectives,
// interaction points and the map commands. Called from the world's bindings.
void BindIsland(GameBindings& bindings);
void RegisterIslandComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
