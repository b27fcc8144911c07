/*
 * Keeps running tweens in one list, steps them each Update and offers factories for common
 * scene-object animations. Add puts a core in _active and Adopt records the manager in it and
 * indexes it by target, so kills and completions by target need not scan the list. Callbacks can
 * call back into the manager at nearly any point, so loops go by index or over held copies, and
 * erasing from _active waits while _updating is above 0. Factories finish through Own, which sets
 * the target and the object whose destruction ends the tween.
 */
#include "engine/anim/TweenManager.h"

#include "engine/anim/TransformTween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::anim {

namespace {

// Counts below 1 become 1, so a punch has at least one swing.
int SaneVibrato(int vibrato) { return vibrato < 1 ? 1 : vibrato; }
// Clamps to 0..1, so 1.5 gives 1; NaN and infinities also give 1, because clamp alone would let
// NaN through.
float SaneElasticity(float e) { return std::isfinite(e) ? std::clamp(e, 0.f, 1.f) : 1.f; }

}  // namespace

TweenManager::~TweenManager() {
    // SetTarget on a surviving handle goes through _manager, so a pointer left here would dangle.
    for (auto& t : _active) t->_manager = nullptr;  // handles may outlive the manager
    _active.clear();
}

void TweenManager::Index(TweenCore& core) {
    // Tweens without a target stay out of the index and are reached only through the list.
    if (core._target) _byTarget[core._target].push_back(&core);
}

void TweenManager::Unindex(TweenCore& core) {
    if (!core._target) return;
    auto found = _byTarget.find(core._target);
    // A missing key is normal: Kill takes killed tweens out of the index before they leave the
    // list, and Drop calls this again later.
    if (found == _byTarget.end()) return;
    std::erase(found->second, &core);
    if (found->second.empty()) _byTarget.erase(found);
}

void TweenManager::Adopt(TweenCore& core) {
    if (core._manager == this) return;
    // A core belongs to one manager's index at a time, so the previous manager lets go of it
    // before this one takes over.
    if (core._manager) core._manager->Drop(core);
    core._manager = this;
    Index(core);
}

void TweenManager::Drop(TweenCore& core) {
    if (core._manager != this) return;
    // Has to come before _manager is cleared and while the target is unchanged. The shared pointer
    // in _active is left to the caller to erase.
    Unindex(core);
    core._manager = nullptr;
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::Targeting(const void* target) const {
    std::vector<std::shared_ptr<TweenCore>> own;
    // Returns owning copies, not the index's own vector: callbacks run on these tweens may add,
    // retarget or drop entries, which would invalidate iteration over the index.
    if (auto found = _byTarget.find(target); found != _byTarget.end())
        for (TweenCore* t : found->second) own.push_back(t->shared_from_this());
    return own;
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    if (!core) return {};
    _active.push_back(core);
    Adopt(*core);
    return Tween(std::move(core));
}

Sequence TweenManager::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    _active.push_back(core);
    Adopt(*core);
    return Sequence(std::move(core));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // While this is above 0, KillAll and OnObjectDestroyed only mark tweens killed and skip their
    // erase, which keeps the indices of the loop below steady.
    ++_updating;
    // Tweens made during the pass (by callbacks) wait for the next one.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A plain pointer: callbacks may grow the list (moving its shared pointers), but nothing
        // leaves it while `_updating` is set, so the list keeps the tween alive.
        TweenCore* t = _active[i].get();
        // A callback earlier in the same pass may have killed this tween or moved it into a
        // sequence, so the state is tested right before its step.
        if (!t->IsActive() || t->nested) continue;
        t->Advance(t->unscaled ? unscaledDelta : scaledDelta);
    }
    --_updating;
    // Drop what ended, in order; a completed tween is killed on the way out (its kill callback runs).
    const auto ends = [](const std::shared_ptr<TweenCore>& t) { return !t->IsActive() || t->nested; };
    // Compacts the list in place from the first ended tween on. With A, B, C, D where B and D
    // ended, A stays, C moves into B's slot, and B and D go to `ended` in that order.
    auto keep = std::find_if(_active.begin(), _active.end(), ends);
    if (keep == _active.end()) return;
    std::vector<std::shared_ptr<TweenCore>> ended;
    for (auto it = keep; it != _active.end(); ++it) {
        if (ends(*it))
            ended.push_back(std::move(*it));
        else
            *keep++ = std::move(*it);
    }
    _active.erase(keep, _active.end());
    // All ended tweens leave the index before any kill callback runs, so a callback that queries
    // or kills by target no longer meets them. `ended` keeps them alive through both loops.
    for (auto& t : ended) Drop(*t);
    for (auto& t : ended)
        if (!t->nested) t->Kill(false);
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    for (const auto& t : Targeting(target)) {
        // Checked anew for each tween, because the callback of an earlier one may have nested,
        // retargeted or killed it since the copy was taken.
        if (t->nested || t->Target() != target || t->IsKilled()) continue;
        // A tween that has completed but not yet been dropped counts only when completion was
        // asked for; its Complete then does nothing and just the kill callback runs.
        if (!t->IsActive() && !complete) continue;
        t->Kill(complete);
        ++killed;
    }
    // The killed leave the target's index at once: a target tweened anew on every event of a
    // frame (a progress bar per resource gained) would be rescanned whole on each kill.
    if (const auto found = _byTarget.find(target); killed > 0 && found != _byTarget.end()) {
        std::erase_if(found->second, [](const TweenCore* t) { return t->IsKilled(); });
        if (found->second.empty()) _byTarget.erase(found);
    }
    return killed;
}

int TweenManager::Complete(const void* target) {
    if (!target) return 0;
    int done = 0;
    for (const auto& t : Targeting(target)) {
        if (t->nested || t->Target() != target || !t->IsActive()) continue;
        t->Complete();
        ++done;
    }
    return done;
}

void TweenManager::KillAll(bool complete) {
    // Completion callbacks may start tweens: those are killed as well, without completing.
    const std::size_t count = _active.size();
    // The size is read on each round so that tweens added by callbacks are reached. With 3 tweens
    // at the start, one added meanwhile sits at index 3, fails `i < count` and is killed without
    // completing.
    for (std::size_t i = 0; i < _active.size(); ++i) {
        // An owning copy, as a callback that adds a tween may reallocate the list and invalidate a
        // reference into it.
        std::shared_ptr<TweenCore> t = _active[i];
        if (!t->nested) t->Kill(complete && i < count);
    }
    // Called from a callback during Update, this leaves the erase to the end of that Update.
    if (_updating == 0) std::erase_if(_active, [this](const auto& t) {
        const bool drop = t->IsKilled() || t->nested;
        if (drop) Drop(*t);
        return drop;
    });
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    const auto found = _byTarget.find(target);
    if (found == _byTarget.end()) return false;
    // Being in the index is not enough: completed and nested tweens can remain there until they
    // are dropped.
    return std::any_of(found->second.begin(), found->second.end(), [](const TweenCore* t) { return !t->nested && t->IsActive(); });
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_active.begin(), _active.end(),
                                                  [](const auto& t) { return !t->nested && t->IsActive(); }));
}

void TweenManager::OnObjectDestroyed(const SceneObject* object) {
    if (_active.empty()) return;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        const TweenCore& look = *_active[i];
        // Tests IsKilled, not IsActive, so a completed tween still awaiting its drop is also
        // killed here.
        if (look.nested || look.IsKilled()) continue;
        if (std::find(look.lifeObjects.begin(), look.lifeObjects.end(), object) == look.lifeObjects.end()) continue;
        const std::shared_ptr<TweenCore> t = _active[i];  // held while its kill callback runs
        t->SetOnComplete(nullptr);
        t->SetOnUpdate(nullptr);
        t->Kill(false);
    }
    if (_updating == 0)
        std::erase_if(_active, [this](const auto& t) {
            if (!t->IsKilled()) return false;
            Drop(*t);
            return true;
        });
}

Tween TweenManager::Own(Tween tween, const void* target, const SceneObject* life) {
    if (tween.Valid()) {
        // Add has already set the manager, so SetTarget also files the tween under its target. A
        // later change of target moves it in the index the same way.
        tween.Core()->SetTarget(target);
        if (life) tween.Core()->lifeObjects.push_back(life);
    }
    return tween;
}

Tween TweenManager::Progress(std::function<void()> start, std::function<void(float)> step, float duration) {
    return Add(std::make_shared<ProgressTween>(std::move(start), std::move(step), duration));
}

Tween TweenManager::Move(Transform& transform, const glm::vec3& worldEnd, float duration, bool snapping) {
    Transform* tr = &transform;
    // The lambdas hold a raw pointer to the transform. Naming its owner as the life object below
    // is what stops the tween from using it after the object is gone.
    auto core = std::make_shared<PropertyTween<glm::vec3>>([tr] { return tr->Position(); },
                                                           [tr](const glm::vec3& v) { tr->SetPosition(v); },
                                                           worldEnd, duration);
    // Set through the typed pointer before Add, since the handle that comes back exposes only
    // TweenCore.
    core->snapping = snapping;
    return Own(Add(core), tr, &tr->Owner());
}

Tween TweenManager::LocalMove(Transform& transform, const glm::vec3& end, float duration, bool snapping) {
    Transform* tr = &transform;
    auto core = std::make_shared<PropertyTween<glm::vec3>>([tr] { return tr->LocalPosition(); },
                                                           [tr](const glm::vec3& v) { tr->SetLocalPosition(v); },
                                                           end, duration);
    core->snapping = snapping;
    return Own(Add(core), tr, &tr->Owner());
}

Tween TweenManager::Scale(Transform& transform, const glm::vec3& end, float duration) {
    Transform* tr = &transform;
    return Own(To<glm::vec3>([tr] { return tr->LocalScale(); }, [tr](const glm::vec3& v) { tr->SetLocalScale(v); },
                             end, duration),
               tr, &tr->Owner());
}

Tween TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

Tween TweenManager::Rotate(Transform& transform, const glm::quat& worldEnd, float duration) {
    Transform* tr = &transform;
    // Shared by both lambdas: the start callback fills it and each step reads it. Reading the
    // rotation at the start, not here, lets a delayed tween begin from wherever the transform is
    // by then.
    auto from = std::make_shared<glm::quat>();
    return Own(Progress([tr, from] { *from = tr->Rotation(); },
                        [tr, from, worldEnd](float t) { tr->SetRotation(glm::slerp(*from, worldEnd, t)); }, duration),
               tr, &tr->Owner());
}

Tween TweenManager::LocalRotate(Transform& transform, const glm::quat& end, float duration) {
    Transform* tr = &transform;
    auto from = std::make_shared<glm::quat>();
    return Own(Progress([tr, from] { *from = tr->LocalRotation(); },
                        [tr, from, end](float t) { tr->SetLocalRotation(glm::slerp(*from, end, t)); }, duration),
               tr, &tr->Owner());
}

Tween TweenManager::PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
    using S = TransformTween::Shape;
    return Own(Add(std::make_shared<TransformTween>(S::PunchScale, transform, punch, SaneVibrato(vibrato),
                                                    SaneElasticity(elasticity), duration)),
               &transform, &transform.Owner());
}

Tween TweenManager::PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    using S = TransformTween::Shape;
    return Own(Add(std::make_shared<TransformTween>(S::PunchPosition, transform, punch, SaneVibrato(vibrato),
                                                    SaneElasticity(elasticity), duration)),
               &transform, &transform.Owner());
}

Tween TweenManager::Jump(Transform& transform, const glm::vec3& worldEnd, float power, int jumps, float duration,
                         bool snapping) {
    using S = TransformTween::Shape;
    // Jump uses the punch constructor's slots for its own values: the end position in place of the
    // punch, the jump count for vibrato and the power for elasticity. Counts below 1 become 1.
    return Own(Add(std::make_shared<TransformTween>(S::Jump, transform, worldEnd, jumps < 1 ? 1 : jumps, power, duration,
                                                    snapping)),
               &transform, &transform.Owner());
}

Tween TweenManager::Fade(CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    // The target is the group itself, so Kill and Complete need the group's address, not that of
    // its transform.
    return Own(To<float>([g] { return g->alpha; }, [g](const float& v) { g->alpha = v; }, end, duration), g,
               &g->Object());
}

Tween TweenManager::ColorTo(Graphic& graphic, const Color& end, float duration) {
    Graphic* g = &graphic;
    return Own(To<Color>([g] { return g->color; }, [g](const Color& v) { g->color = v; }, end, duration), g,
               &g->Object());
}

Tween TweenManager::AnchoredMove(RectTransform& rect, const glm::vec2& end, float duration, bool snapping) {
    RectTransform* r = &rect;
    auto core = std::make_shared<PropertyTween<glm::vec2>>([r] { return r->anchoredPosition; },
                                                           [r](const glm::vec2& v) { r->anchoredPosition = v; },
                                                           end, duration);
    core->snapping = snapping;
    return Own(Add(core), r, &r->Object());
}

}  // namespace engine::anim
