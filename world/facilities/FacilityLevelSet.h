#pragma once

namespace engine {
class SceneObject;
}

namespace campfire {

// One authored look of a building: the object shown at that level.
struct FacilityLevelSet {
    int Level = 0;
    engine::SceneObject* Target = nullptr;
    engine::SceneObject* Object = nullptr;
    engine::SceneObject* Shadow = nullptr;
};

}  // namespace campfire
