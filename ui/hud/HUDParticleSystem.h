#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace campfire {

// The flying rewards of one HUD counter: plain records in one list, stepped in one batch and
// drawn by the canvas in one pass on the holder it sits on (canvas pixels, y down). No scene
// object is made per particle.
class HUDParticleSystem : public engine::Component, public engine::ICanvasDrawable {
public:
    struct Particle {
        glm::vec3 start{0.f};
        glm::vec3 velocity{0.f};
        glm::vec3 position{0.f};
        float age = 0.f;
    };

    std::string sprite;
    engine::Color color = engine::Color::White();
    float size = 34.f;     // each particle is a square of this side
    float lifetime = 0.8f;  // every particle's constant start lifetime

    void Emit(const glm::vec3& start, const glm::vec3& velocity);
    // Ages every particle by dt and moves it along its emission motion, pulled ever harder
    // toward `target`; a particle at the end of its life is gone.
    void Step(float dt, const glm::vec3& target);
    void Clear() { _particles.clear(); }
    int Alive() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    void Draw(engine::UiDrawContext& context, const engine::render::Rect& rect, float alpha) const override;

private:
    std::vector<Particle> _particles;
};

}  // namespace campfire
