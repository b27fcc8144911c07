#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The window manager's components (its context root, the three canvases, the animation
// strategies), by the names templates use.
void RegisterWindowComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
