#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The settings popup and its sliders, by the names templates use.
void RegisterSettingsComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
