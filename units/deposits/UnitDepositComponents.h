#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The deposit companions and kinds that spawn or own units, and the world drops.
void RegisterUnitDepositComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
