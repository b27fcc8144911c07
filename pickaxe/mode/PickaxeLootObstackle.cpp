/*
 * Plays the life of a breakable obstacle that can be used again and again. Init puts it back
 * whole, Trigger answers a Tick with a squash and an End with Break, and Break scatters the pieces
 * and starts their fade. The start poses recorded once are what lets Init undo a burst. The squash
 * and the fade each have a routine handle, stopped before a new one starts so that two routines
 * never write the same scale.
 */
#include "pickaxe/mode/PickaxeLootObstackle.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

namespace {

float OutQuad(float t) { return 1.f - (1.f - t) * (1.f - t); }
float InOutQuad(float t) { return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f; }
float InQuad(float t) { return t * t; }
float InQuart(float t) { return t * t * t * t; }

}  // namespace

void PickaxeLootObstackle::ReadFields(const engine::ComponentFields& f) {
    f.Read("_pushImpulse", _pushImpulse);
    f.Read("_particleLifeTime", _particleLifeTime);
    f.ReadObject("_intact", _intact);
    f.ReadObject("_broken", _broken);
    f.ReadObject("_interactionPoint", _interactionPoint);
    f.ReadRef("_hitVfx", _hitVfx);
    f.ReadRefs("_pieces", _pieces);
}

void PickaxeLootObstackle::Awake() { TakeStartPoses(); }

// The pieces' authored placement is where every burst starts from.
void PickaxeLootObstackle::TakeStartPoses() {
    // Recorded a single time: a second pass after a burst would take the scattered, shrunken
    // pieces for the authored placement.
    if (_posesTaken) return;
    _posesTaken = true;
    for (engine::physics::Rigidbody* body : _pieces) {
        if (!body) continue;
        const engine::Transform& t = body->GetTransform();
        _brokenPieces.push_back({body, t.LocalPosition(), t.LocalRotation(), t.LocalScale()});
    }
}

// Without a configured point the obstacle's own transform serves, so the result is never null.
engine::Transform* PickaxeLootObstackle::InteractionPoint() const {
    return _interactionPoint ? &_interactionPoint->GetTransform() : &GetTransform();
}

// Makes the obstacle whole again from any state, even halfway through a squash or a fade. It takes
// the poses itself in case it is called before Awake.
void PickaxeLootObstackle::Init() {
    TakeStartPoses();
    if (_intact) _intact->SetActive(true);
    if (_broken) _broken->SetActive(false);
    _canDestroy = true;
    // Both routines must stop before the transforms are restored, or a running fade would shrink
    // the pieces again on the next frame.
    StopRoutine(_squash);
    StopRoutine(_fade);
    for (BrokenPiece& piece : _brokenPieces) {
        engine::Transform& t = piece.rigidbody->GetTransform();
        t.SetLocalPosition(piece.startPosition);
        t.SetLocalRotation(piece.startRotation);
        t.SetLocalScale(piece.startScale);
        // The pieces sleep at their start poses until Break wakes them.
        piece.rigidbody->Sleep();
    }
    if (_intact) {
        _intact->GetTransform().SetLocalScale(glm::vec3(1.f));
        _intact->GetTransform().SetLocalPosition(glm::vec3(0.f));
    }
}

// A Tick that comes during a squash restarts it from the beginning; types other than Tick and End
// do nothing.
void PickaxeLootObstackle::Trigger(eTriggerType type) {
    if (type == eTriggerType::Tick) {
        if (_hitVfx) _hitVfx->Play();
        StopRoutine(_squash);
        _squash = StartRoutine([this] { return HitSquash(); });
    } else if (type == eTriggerType::End) {
        Break();
    }
}

void PickaxeLootObstackle::Break() {
    _canDestroy = false;
    StopRoutine(_squash);
    if (_intact) _intact->SetActive(false);
    if (_broken) _broken->SetActive(true);
    auto& random = GetRuntime().GetRandom();
    for (BrokenPiece& piece : _brokenPieces) {
        engine::physics::Rigidbody& body = *piece.rigidbody;
        body.WakeUp();
        // Motion left over from an earlier burst is cleared, so the impulse alone decides how the
        // piece flies off.
        body.velocity = glm::vec3(0.f);
        body.angularVelocity = glm::vec3(0.f);
        glm::vec3 d(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
        if (const float l = glm::length(d); l > 1e-5f) d /= l;
        // Flattens the random direction and flips it whole if it points down, so pieces fly mostly
        // sideways and never below the horizontal. For example (0.6, -0.8, 0) becomes (0.6, -0.16,
        // 0), flips to (-0.6, 0.16, 0) and normalizes to about (-0.97, 0.26, 0); the default
        // impulse of 15 then gives about (-14.5, 3.9, 0).
        d.y *= 0.2f;
        if (d.y < 0.f) d = -d;
        const float length = glm::length(d);
        d = length > 0.00001f ? d / length : glm::vec3(0.f);
        body.AddImpulse(d * _pushImpulse);
        body.angularVelocity = glm::vec3(random.Range(-6.f, 6.f), random.Range(-6.f, 6.f), random.Range(-6.f, 6.f));
    }
    StopRoutine(_fade);
    _fade = StartRoutine([this] { return PieceFade(); });
}

engine::Routine PickaxeLootObstackle::HitSquash() {
    if (!_intact) co_return;
    engine::Transform& t = _intact->GetTransform();
    // A squash cut short by the next blow may have left any scale behind, so the start is set
    // anew.
    t.SetLocalScale(glm::vec3(1.f));
    t.SetLocalPosition(glm::vec3(0.f));
    struct Step {
        float duration;
        glm::vec3 scale;
        glm::vec3 position;
        float (*ease)(float);
    };
    // Squeezed flat, stretched with a hop of 0.25, then back to rest: 0.32 seconds in all.
    const Step steps[] = {{0.07f, {1.1f, 0.8f, 1.1f}, glm::vec3(0.f), OutQuad},
                          {0.15f, {0.9f, 1.2f, 0.9f}, {0.f, 0.25f, 0.f}, InOutQuad},
                          {0.1f, glm::vec3(1.f), glm::vec3(0.f), InQuad}};
    for (const Step& step : steps) {
        const glm::vec3 fromScale = t.LocalScale(), fromPosition = t.LocalPosition();
        float remaining = step.duration;
        while (remaining > 0.f) {
            co_await engine::NextFrame{};
            remaining -= GetRuntime().Time().DeltaTime();
            const float k = step.ease(std::clamp(1.f - remaining / step.duration, 0.f, 1.f));
            t.SetLocalScale(glm::mix(fromScale, step.scale, k));
            t.SetLocalPosition(glm::mix(fromPosition, step.position, k));
        }
        // The exact end values are set so that the next step starts from them. Time a long frame
        // overshoots is dropped, not carried into the next step.
        t.SetLocalScale(step.scale);
        t.SetLocalPosition(step.position);
    }
}

engine::Routine PickaxeLootObstackle::PieceFade() {
    float elapsed = 0.f;
    // A lifetime of zero or less becomes a millisecond, which keeps the division below valid.
    const float life = _particleLifeTime > 0.f ? _particleLifeTime : 1e-3f;
    while (elapsed < life) {
        co_await engine::NextFrame{};
        elapsed += GetRuntime().Time().DeltaTime();
        // The fourth power holds the size for long and drops it late: at half the lifetime k is
        // 0.0625, so a piece still has about 94% of its start scale.
        const float k = InQuart(std::clamp(elapsed / life, 0.f, 1.f));
        for (BrokenPiece& piece : _brokenPieces) piece.rigidbody->GetTransform().SetLocalScale(piece.startScale * (1.f - k));
    }
    if (_broken) _broken->SetActive(false);
}

}  // namespace campfire
