#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The framed image, the reward grid, the scroll mover, the limited scroll view and the label mirror
// with their template fields.
void RegisterWidgetComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
