#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

void BindUnits(GameBindings& bindings);
void RegisterUnitsComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
