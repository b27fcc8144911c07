#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// Template names of the highlight masks and the shader globals feeder.
void RegisterHighlightComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
