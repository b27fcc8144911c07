/*
 * Declares the single entry point that registers the button components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

void RegisterButtonComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
