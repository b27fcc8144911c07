#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The campfire's ring and banner, light sprites and building looks that templates may name.
void RegisterLivingIslandComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
