#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The component types of the local files and save modules that templates may name:
// "SaveTriggerComponent", "LocalFilesRootContext", "LocalSaveManagerRootContext".
void RegisterSaveComponents(engine::ComponentRegistry& registry);

}  // namespace campfire
