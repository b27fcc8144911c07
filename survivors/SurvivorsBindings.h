/*
 * Declares the entry points that add the survivors to the game.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

void BindSurvivors(GameBindings& bindings);
void RegisterSurvivorsComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
