#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The loading screen, the progress bar and the engine's UI types.
void RegisterSceneLoaderComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
