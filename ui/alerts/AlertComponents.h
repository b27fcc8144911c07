#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The alert kinds' components, by the names templates use.
void RegisterAlertComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
