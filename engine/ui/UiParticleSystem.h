#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Particles on the canvas: the system simulates as any other (on unscaled time, so effects
// run while the game is paused), and the canvas draws its particles in the UI batch, in front of
// the element's graphics and behind its children. Settings are in canvas pixels with y up, from
// the centre of the element's rectangle; each particle is a square of its size, of `sprite`
// (flat without one). It is never drawn in the world.
class UiParticleSystem : public particles::ParticleSystem, public ICanvasDrawable {
public:
    static void ReadFields(UiParticleSystem& c, const ComponentFields& f);

    std::string sprite;
    // Destroys its object once it has played and the last particle is gone (one-shot effects).
    bool destroyWhenFinished = false;

    void Draw(UiDrawContext& context, const render::Rect& rect, float alpha) const override;

protected:
    // Not the world's: the canvas draws it.
    void OnEnable() override {}
    void OnDisable() override {}
    void Update() override;

private:
    bool _wasAlive = false;
};

}  // namespace engine
