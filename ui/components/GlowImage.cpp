/*
 * Draws an image's mesh as a glow whose progress value moves over time. A routine, or the manual
 * value in Update, sets _animationProgress, and Draw writes it into every textured vertex.
 * Enabling copies the look of the target image and may start the routine; disabling drops it.
 */
#include "ui/components/GlowImage.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"

namespace campfire {

void GlowImage::WriteGlow(std::span<engine::render::Vertex> vertices, const engine::render::Rect& rect, float progress) {
    // Written as negated tests so that NaN sizes are rejected along with zero and negative ones,
    // before the divisions below.
    if (!(rect.w > 0.f) || !(rect.h > 0.f)) return;
    for (auto& v : vertices) {
        if (v.kind != engine::render::VertexKind::Textured) continue;
        v.kind = engine::render::VertexKind::Glow;
        // Position as a fraction of the rectangle: with x 100 and width 200, a vertex at 150 gets
        // 0.25. The vertical fraction is 0 at the bottom edge and 1 at the top.
        v.extra[0] = (v.x - rect.x) / rect.w;
        v.extra[1] = (rect.Bottom() - v.y) / rect.h;  // canvas y runs down
        v.extra[2] = progress;
    }
}

void GlowImage::Draw(engine::UiDrawContext& context, const engine::render::Rect& rect, float alpha) const {
    // The image's own mesh, untransformed, then handed on with the glow written in.
    thread_local engine::render::DrawList own;
    // The list is reused by every glow drawn on this thread, so the previous mesh has to go first.
    own.Clear();
    engine::UiDrawContext mine{own, context.font, context.sprites};
    Image::Draw(mine, rect, alpha);
    // An empty mesh also has to stop here because the first command is read below.
    if (own.Empty()) return;
    thread_local std::vector<engine::render::Vertex> vertices;
    vertices.assign(own.Vertices().begin(), own.Vertices().end());
    WriteGlow(vertices, rect, _animationProgress);
    // The whole mesh goes out with the first command's texture.
    context.list.AddMesh(vertices, own.Indices(), own.Commands().front().texture);
}

void GlowImage::Start() {
    if (_animateOnStart) StartAnimation();
}

void GlowImage::OnEnable() {
    ResetValues();
    if (_animateOnEnable) StartAnimation();
}

// Progress returns to 0 only when enabling starts the animation; otherwise the last value is kept
// for the next enable.
void GlowImage::OnDisable() {
    if (_animateOnEnable) StopAnimation();
    _animationRoutine = {};  // the component's routines stop with it
}

void GlowImage::Update() {
    if (_manualAnimation && _manualAnimProgress != _animationProgress) _animationProgress = _manualAnimProgress;
}

void GlowImage::StartAnimation() {
    // Ends any earlier sweep, so when both start flags are set only one routine writes the
    // progress.
    StopRoutine(_animationRoutine);
    _animationRoutine = StartRoutine([this] { return Sweep(); });
}

void GlowImage::StopAnimation() {
    StopRoutine(_animationRoutine);
    _animationProgress = 0.f;
}

// Copies the target's settings, so later changes to the target show only after the next enable.
// Touches are turned off so the glow does not catch them itself.
void GlowImage::ResetValues() {
    if (_target) {
        sprite = _target->sprite;
        type = _target->type;
        fillMethod = _target->fillMethod;
        pixelsPerUnitMultiplier = _target->pixelsPerUnitMultiplier;
    }
    raycastTarget = false;
}

// Waits first, then sweeps, forever; during the wait the progress holds its last value. The
// duration is read once per sweep, the direction on every frame.
engine::Routine GlowImage::Sweep() {
    for (;;) {
        const engine::WaitSeconds pause{_glowAnimDelay};
        co_await pause;
        float t = 0.f;
        const float duration = _glowAnimTime;
        // A duration of zero skips the loop, so the division below never sees it.
        while (t < duration) {
            t += GetRuntime().Time().DeltaTime();
            // The last frame usually overshoots: t 1.02 of a duration of 1 is clamped to 1.
            const float k = std::clamp(t / duration, 0.f, 1.f);
            _animationProgress = _animateBackwards ? 1.f - k : k;
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace campfire
