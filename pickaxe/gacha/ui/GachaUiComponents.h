#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The gear screens' components, by the names their templates use.
void RegisterGachaUiComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
