#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The shop window's component types that templates may name.
void RegisterShopUiComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
