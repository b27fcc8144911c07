#pragma once

namespace engine {
class ComponentRegistry;
}

namespace engine::render {

// Registers the 3D components templates may name: "MeshRenderer", "Camera3D", "Light3D".
class WorldComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine::render
