#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

namespace campfire {

// An image with a glow sweeping across it: after `_glowAnimDelay` seconds the progress runs
// from 1 to 0 (or 0 to 1) over `_glowAnimTime`, then again after the same pause, until
// stopped. With `_manualAnimation` the progress follows `_manualAnimProgress` instead. It
// copies its look (sprite, type, fill method, pixels per unit) from `_target`. It draws as the
// image does, its textured vertices carrying their place in the image and the progress for the
// renderer's glow band.
class GlowImage : public engine::Image {
public:
    engine::Image* _target = nullptr;
    float _glowAnimTime = 0.4f;
    float _glowAnimDelay = 3.f;
    bool _animateOnStart = true;
    bool _animateOnEnable = false;
    bool _animateBackwards = true;
    bool _manualAnimation = false;
    float _manualAnimProgress = 1.f;

    void StartAnimation();
    void StopAnimation();
    void ResetValues();
    float AnimationProgress() const { return _animationProgress; }

    void Draw(engine::UiDrawContext& context, const engine::render::Rect& rect, float alpha) const override;
    // Marks image vertices (layout pixels) as glowing: each one's place in `rect`, from its
    // bottom-left corner, and the progress.
    static void WriteGlow(std::span<engine::render::Vertex> vertices, const engine::render::Rect& rect, float progress);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Sweep();

    float _animationProgress = 0.f;
    engine::RoutineHandle _animationRoutine;
};

}  // namespace campfire
