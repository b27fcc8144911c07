/*
 * Declares the signal bindings and the template registration of the hider components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

void BindHiders(GameBindings& bindings);
void RegisterHiderComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
