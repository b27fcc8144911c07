/*
 * Declares the registration call; a forward declaration suffices because the registry is taken by
 * reference.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

void RegisterStorageWindowComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
