/*
 * Declares the calls that hook progression into the bindings and component registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

void BindProgression(GameBindings& bindings);
void RegisterProgressionComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
