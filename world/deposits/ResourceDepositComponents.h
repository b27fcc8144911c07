#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The deposit kinds, their looks and the companions that need nothing above the world.
void RegisterResourceDepositComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
