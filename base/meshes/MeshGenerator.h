#pragma once

#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/render/Mesh.h"

namespace engine {
class Runtime;
}

namespace campfire {

// Procedural ring sectors and ground planes, each built once per set of parameters and
// shared by every caller that asks for the same shape (the cache lives as long as the
// runtime and is never emptied). Angles in degrees; headings run from +z towards +x.
// A `step` below 1 is taken as 1 (with a warning) rather than dividing by zero.
class MeshGenerator {
public:
    static MeshGenerator& Of(engine::Runtime& runtime);

    // A flat ring sector of `size` degrees in the ground plane, 2 (step + 1) vertices.
    engine::render::MeshPtr createDonutBlock2D(float size, float radius, float width, int step);
    // The same sector as a solid `height` tall, every face with its own vertices.
    engine::render::MeshPtr createDonutBlock3D(float size, float radius, float width, float height, int step);
    // A rectangle on the ground from z = 0 to z = height whose far edge is raised by yOffset.
    engine::render::MeshPtr createFlatPlane2D(float width, float height, float yOffset, glm::vec2 tiling);

    std::size_t CachedCount() const { return meshStorage.size(); }

    // The cache keys ("donut_2d_{size}_{radius}_{width}_{step}" and so on), numbers written
    // in their shortest round-trip form.
    static std::string Number(float value);

private:
    std::unordered_map<std::string, engine::render::MeshPtr> meshStorage;
};

}  // namespace campfire
