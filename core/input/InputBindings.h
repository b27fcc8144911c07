#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The input module's root context and the tap effect controller.
void RegisterInputComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
