#pragma once

namespace engine {
class ComponentRegistry;
}

namespace campfire {

// The mission views that templates may name.
class MissionComponents {
public:
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace campfire
