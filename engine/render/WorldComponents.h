#pragma once

namespace engine {
class ComponentRegistry;
}

namespace engine::render {

// Registers the 3D components templates may name: "MeshFilter", "MeshRenderer", "Camera3D",
// "Light3D", and the engine's camera features in the registry's RenderFeatureTable (a game adds
// its own there).
class WorldComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine::render
