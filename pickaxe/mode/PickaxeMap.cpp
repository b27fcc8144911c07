/*
 * Scrolls a ring of scenery segments along negative z. The first MoveWorld turns the template's
 * segment references and flat float lists into the ring entries; each call then shifts the
 * segments and moves those far enough behind to the front.
 */
#include "pickaxe/mode/PickaxeMap.h"

#include <cstddef>

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

void PickaxeMap::ReadFields(const engine::ComponentFields& f) {
    f.ReadRefs("_segments", _segments);
    f.Read("_centers", _centers);
    f.Read("_sizes", _sizes);
}

void PickaxeMap::BuildInfo() {
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        if (!_segments[i]) continue;
        VisualMeshInfo info;
        info.transform = &_segments[i]->GetTransform();
        // Entry i owns floats 3i to 3i+2; a list too short for it leaves the zero default.
        if (_centers.size() >= 3 * i + 3) info.center = {_centers[3 * i], _centers[3 * i + 1], _centers[3 * i + 2]};
        if (_sizes.size() >= 3 * i + 3) info.size = {_sizes[3 * i], _sizes[3 * i + 1], _sizes[3 * i + 2]};
        _info.push_back(info);
    }
    // Emptied so that a list of nothing but null segments is not gone through again on the next
    // move.
    _segments.clear();
}

void PickaxeMap::MoveWorld(float offset) {
    if (_info.empty() && !_segments.empty()) BuildInfo();
    for (auto& info : _info) {
        glm::vec3 p = info.transform->LocalPosition();
        p.z -= offset;
        info.transform->SetLocalPosition(p);
    }
    const std::size_t count = _info.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& info = _info[i];
        const float z = info.transform->LocalPosition().z;
        // Wraps once z falls below center.z - 2 * size.z: with center 0 and size 10, below -20.
        // Behind a neighbour of the same size and center it then lands at that neighbour's z plus
        // 10.
        if (info.size.z + (z - info.center.z) >= -info.size.z) continue;
        const auto& prev = _info[(i + count - 1) % count];
        glm::vec3 p = info.transform->LocalPosition();
        p.z = prev.transform->LocalPosition().z + prev.center.z - info.center.z + (info.size.z + prev.size.z) / 2.f;
        info.transform->SetLocalPosition(p);
    }
}

}  // namespace campfire
