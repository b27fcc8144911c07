/*
 * Declares the function that registers the drop components with a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

void RegisterWorldDropComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
