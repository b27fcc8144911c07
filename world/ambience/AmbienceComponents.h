#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// Template names of the grass and night-ambience components.
void RegisterAmbienceComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
