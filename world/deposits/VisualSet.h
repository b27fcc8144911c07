#pragma once

namespace engine {
class SceneObject;
namespace particles {
class ParticleSystem;
}
}  // namespace engine

namespace campfire {

// One look of a deposit: the highest level is the full look, 0 the empty one (a stump, a hole).
struct VisualSet {
    int Level = 0;
    // Shown, hidden and scaled for this look.
    engine::SceneObject* Target = nullptr;
    // The part hit animations move while this look is shown.
    engine::SceneObject* Object = nullptr;
    engine::SceneObject* Shadow = nullptr;
    engine::particles::ParticleSystem* Vfx = nullptr;
};

}  // namespace campfire
