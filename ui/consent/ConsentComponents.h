/*
 * Declares the hook that makes the consent window buildable from templates.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

void RegisterConsentComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
