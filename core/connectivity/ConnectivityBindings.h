#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// The internet check: its settings and the model.
void BindConnectivity(GameBindings& bindings);
// The connectivity module's root context.
void RegisterConnectivityComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
