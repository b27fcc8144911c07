/*
 * Declares the two setup functions for the HUD: signal bindings and component registration.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

void BindHud(GameBindings& bindings);
void RegisterHudComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
