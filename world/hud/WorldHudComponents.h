/*
 * Declares the single call that registers the HUD components by name.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

void RegisterWorldHudComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
