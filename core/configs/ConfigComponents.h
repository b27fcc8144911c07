#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// Registers the components of the configuration module that templates may name
// ("LocalConfigsRootContext").
void RegisterConfigComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
