#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

class GameBindings;

// Every subsystem's bindings and component types, in the documented order of the subsystems.
// A new subsystem adds its one call here (its folder's Bind<Folder>).
void RegisterGameSubsystems(GameBindings& bindings, engine::ComponentRegistry& components);

}  // namespace campfire
