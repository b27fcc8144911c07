#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The rewarded-video module's components that templates and scenes may name.
void RegisterRewardedComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
