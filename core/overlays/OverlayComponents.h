#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The overlay module's components, by the names templates use.
void RegisterOverlayComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
