#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The template types of the objectives popup and the next-region window.
void RegisterObjectivesPopupComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
