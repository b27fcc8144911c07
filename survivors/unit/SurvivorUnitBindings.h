#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The survivor unit's modules, its spawner on the map and the speed-up rules its gathering reads.
void BindSurvivorUnits(GameBindings& b, engine::ComponentRegistry& r);

}  // namespace campfire
