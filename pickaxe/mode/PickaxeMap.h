#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

// The expedition's scenery: segments laid end to end along z that scroll towards the hero like
// a treadmill; a segment that has passed behind is put after the one before it in the ring.
class PickaxeMap : public engine::Component {
public:
    struct VisualMeshInfo {
        engine::Transform* transform = nullptr;
        glm::vec3 center{0.f};  // the segment's mesh bounds, in its parent's space
        glm::vec3 size{0.f};
    };

    std::vector<VisualMeshInfo> _info;

    // Template fields: "_segments" names the segment objects in ring order, "_centers" and
    // "_sizes" hold three floats per segment.
    void ReadFields(const engine::ComponentFields& fields);
    void MoveWorld(float offset);

private:
    // The template's references resolve after its fields are read: the ring is made on first use.
    void BuildInfo();

    std::vector<engine::SceneObject*> _segments;
    std::vector<float> _centers, _sizes;
};

}  // namespace campfire
