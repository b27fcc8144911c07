/*
 * Declares the navigation bar's two set-up calls: signal binding and component registration.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

void BindNavigation(GameBindings& bindings);
void RegisterNavigationComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
