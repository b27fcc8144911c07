#pragma once

#include <string_view>

#include <glm/vec3.hpp>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace engine::particles {

class ParticleSystem;

// One-shot effects made from templates (hit sparks, drops' dust): the template is instantiated
// at a point, its particle systems play, and the object goes once they are all done.
class ParticleEffects {
public:
    ParticleEffects() = delete;

    // The first system of the new effect; nullptr when the template is missing or holds no
    // particle system (logged once per name), and the game goes on without the effect.
    static ParticleSystem* Play(Runtime& runtime, std::string_view templateName, const glm::vec3& at, SceneObject* parent = nullptr);
};

}  // namespace engine::particles
