#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

void BindWorldHud(GameBindings& bindings);
void RegisterWorldHudComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
