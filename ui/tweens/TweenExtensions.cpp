/*
 * Builds the game's stock animations: pops, squashes, fades, colour and value changes, and curved
 * moves. Each is created on a TweenManager, taken from the object's runtime or, for materials,
 * passed in by the caller. Tween targets double as keys: the pops and DoFancyUpgrade first kill
 * what runs on their target with completion, so earlier end states and callbacks land before the
 * new animation starts. Step lengths are fractions of the caller's time. The lambdas run after the
 * call has returned, so they capture pointers and copies, not the reference parameters.
 */
#include "ui/tweens/TweenExtensions.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIProgressBar.h"

namespace campfire {

using engine::anim::EaseCurve;
using engine::anim::Tween;
using engine::anim::TweenManager;

namespace {

TweenManager& TweensOf(const engine::SceneObject& object) { return object.GetRuntime().Tweens(); }

void Invoke(const TweenExtensions::Callback& callback) {
    if (callback) callback();
}

// The fade beside a UI pop: from `from` whatever the group shows when it starts. The pops run on
// the game's scaled time like the world's (a paused game holds them), unlike the windows.
void FadeBetween(engine::CanvasGroup& group, float from, float to, float time) {
    // The setter outlives this call, so it holds a pointer to the group. The group is also the
    // target, which lets the UI show and hide finish a running fade with Kill.
    engine::CanvasGroup* g = &group;
    TweensOf(group.Object())
        .To<float>([from] { return from; }, [g](const float& v) { g->alpha = v; }, to, time)
        .SetEase(EaseCurve::InSine)
        .SetTarget(g)
        .SetLifeObject(&group.Object());
}

glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return a * (1.f - t) + b * t; }

}  // namespace

void TweenExtensions::DoShowFancy(engine::SceneObject& object, float time, Callback completeCallback) {
    DoShowFancy(object.GetTransform(), time, std::move(completeCallback));
}

void TweenExtensions::DoShowFancy(engine::Transform& transform, float time, Callback completeCallback) {
    engine::Transform* tr = &transform;
    TweenManager& tweens = TweensOf(tr->Owner());
    // Activation happens at full scale, and the object shrinks to zero only afterwards, so code
    // that runs on activation sees a scale of 1.
    tr->SetLocalScale(glm::vec3(1.f));
    tr->Owner().SetActive(true);
    tr->SetLocalScale(glm::vec3(0.f));
    tweens.Kill(tr, true);
    // A hide that was still running has just completed and switched the object off: a show
    // asked for after a hide must end shown.
    if (!tr->Owner().ActiveSelf()) {
        // The finished hide also put the scale back to 1, so it has to be zeroed again or the pop
        // would start at full size.
        tr->Owner().SetActive(true);
        tr->SetLocalScale(glm::vec3(0.f));
    }
    tweens.Scale(*tr, 1.f, time)
        .SetEase(EaseCurve::InSine)
        .OnComplete([tr, &tweens, time, cb = std::move(completeCallback)] {
            // The punch is an extra after the show, and the callback does not wait for it. With a
            // time of 0.4 the callback runs at 0.4, while the punch lasts another 0.2.
            tweens.PunchScale(*tr, glm::vec3(0.1f), 0.5f * time, 2, 1.f).SetEase(EaseCurve::OutSine);
            Invoke(cb);
        });
}

void TweenExtensions::DoHideFancy(engine::SceneObject& object, float time, Callback completeCallback) {
    DoHideFancy(object.GetTransform(), time, std::move(completeCallback));
}

void TweenExtensions::DoHideFancy(engine::Transform& transform, float time, Callback completeCallback) {
    engine::Transform* tr = &transform;
    TweenManager& tweens = TweensOf(tr->Owner());
    // Completing an earlier show or hide runs its callback inside this call, before the new hide
    // is created.
    tweens.Kill(tr, true);
    tweens.Scale(*tr, 0.f, time)
        .SetEase(EaseCurve::InSine)
        .OnComplete([tr, cb = std::move(completeCallback)] {
            tr->Owner().SetActive(false);
            // The object is already off, so restoring the scale is not seen. It leaves the object
            // at normal size for code that simply activates it again.
            tr->SetLocalScale(glm::vec3(1.f));
            Invoke(cb);
        });
}

void TweenExtensions::DoShowFancyUI(engine::CanvasGroup& group, float time, Callback completeCallback) {
    engine::SceneObject& object = group.Object();
    engine::Transform& tr = object.GetTransform();
    TweenManager& tweens = TweensOf(object);
    group.alpha = 0.f;
    tr.SetLocalScale(glm::vec3(1.f));
    object.SetActive(true);
    tr.SetLocalScale(glm::vec3(0.f));
    // Two kills are needed because the targets differ: the show's scale sequence is keyed by the
    // transform, while the fades and the hide sequence are keyed by the group.
    tweens.Kill(&tr, true);
    tweens.Kill(&group, true);
    // As in DoShowFancy: a completed pending hide must not leave the shown group switched off.
    if (!object.ActiveSelf()) {
        object.SetActive(true);
        tr.SetLocalScale(glm::vec3(0.f));
    }

    // The fade takes half the time, so the group is opaque well before the squash settles: with a
    // time of 0.4, alpha reaches 1 at 0.2.
    FadeBetween(group, 0.f, 1.f, 0.5f * time);

    auto sequence = tweens.NewSequence();
    // The four steps run one after another and their shares, 0.2, 0.25, 0.25 and 0.3, add up to
    // the whole time. The last one ends at scale 1, so the stretching leaves nothing behind.
    sequence.Append(tweens.Scale(tr, glm::vec3(0.4f, 1.5f, 1.f), 0.2f * time).SetEase(EaseCurve::InSine))
        .Append(tweens.Scale(tr, glm::vec3(1.5f, 0.7f, 1.f), 0.25f * time).SetEase(EaseCurve::OutSine))
        .Append(tweens.Scale(tr, glm::vec3(0.75f, 1.1f, 1.f), 0.25f * time).SetEase(EaseCurve::OutSine))
        .Append(tweens.Scale(tr, glm::vec3(1.f), 0.3f * time));
    sequence.SetLifeObject(&object)
        .SetTarget(&tr)
        .OnComplete([cb = std::move(completeCallback)] { Invoke(cb); });
}

void TweenExtensions::DoHideFancyUI(engine::CanvasGroup& group, float time, Callback completeCallback) {
    engine::SceneObject& object = group.Object();
    engine::Transform& tr = object.GetTransform();
    TweenManager& tweens = TweensOf(object);
    group.alpha = 1.f;
    tweens.Kill(&group, true);

    FadeBetween(group, 1.f, 0.f, time);

    auto sequence = tweens.NewSequence();
    // The shares 0.2, 0.3 and 0.5 add up to the full time, so the shrink ends together with the
    // fade started above.
    sequence.Append(tweens.Scale(tr, glm::vec3(1.15f, 0.9f, 1.f), 0.2f * time).SetEase(EaseCurve::OutSine))
        .Append(tweens.Scale(tr, glm::vec3(1.1f, 1.1f, 1.f), 0.3f * time).SetEase(EaseCurve::InSine))
        .Append(tweens.Scale(tr, glm::vec3(0.f), 0.5f * time).SetEase(EaseCurve::OutSine));
    engine::SceneObject* o = &object;
    sequence.SetLifeObject(&object)
        .SetTarget(&group)
        .OnComplete([o, cb = std::move(completeCallback)] {
            // Unlike DoHideFancy, this leaves scale and alpha at 0. DoShowFancyUI sets both
            // itself, so it is the counterpart that brings the group back.
            o->SetActive(false);
            Invoke(cb);
        });
}

void TweenExtensions::DoFancyUpgrade(engine::Transform& root, float time, Callback completeCallback) {
    TweenManager& tweens = TweensOf(root.Owner());
    tweens.Kill(&root, true);
    // Three equal steps make 0.99 of the time, so with a time of 1 the callback comes at about
    // 0.99. The last step ends at scale 1, whatever scale the root had before.
    const float step = 0.33f * time;
    auto sequence = tweens.NewSequence();
    sequence.Append(tweens.Scale(root, glm::vec3(1.2f, 0.8f, 1.2f), step).SetEase(EaseCurve::InSine))
        .Append(tweens.Scale(root, glm::vec3(0.85f, 1.3f, 0.85f), step).SetEase(EaseCurve::OutSine))
        .Append(tweens.Scale(root, glm::vec3(1.f), step));
    sequence.SetTarget(&root).OnComplete([cb = std::move(completeCallback)] { Invoke(cb); });
}

void TweenExtensions::DoFancyBounce(engine::Transform& root, float time, float jumpPower, Callback completeCallback) {
    TweenManager& tweens = TweensOf(root.Owner());
    // The jump lands on the world position read here, at the time of the call, so the root comes
    // down where it stood.
    const glm::vec3 position = root.Position();
    auto sequence = tweens.NewSequence();
    // The jump is joined to the stretch and adds no length; the other shares, 0.15, 0.55, 0.2 and
    // 0.1, make up the whole time. With a time of 1 the root squashes until 0.15, is in the air
    // until 0.7, then squashes again and settles.
    sequence.Append(tweens.Scale(root, glm::vec3(1.1f, 0.85f, 1.1f), 0.15f * time).SetEase(EaseCurve::InSine))
        .Append(tweens.Scale(root, glm::vec3(0.7f, 1.5f, 0.7f), 0.55f * time).SetEase(EaseCurve::OutSine))
        .Join(tweens.Jump(root, position, jumpPower, 1, 0.55f * time, false).SetEase(EaseCurve::InSine))
        .Append(tweens.Scale(root, glm::vec3(1.1f, 0.85f, 1.1f), 0.2f * time).SetEase(EaseCurve::OutSine))
        .Append(tweens.Scale(root, glm::vec3(1.f), 0.1f * time));
    sequence.SetTarget(&root).OnComplete([cb = std::move(completeCallback)] { Invoke(cb); });
}

Tween TweenExtensions::DoSetAlpha(engine::CanvasGroup& canvasGroup, float targetAlpha, float time) {
    engine::CanvasGroup* g = &canvasGroup;
    // The start value is read from the group itself, so the fade continues from the alpha it has,
    // unlike FadeBetween with its fixed start.
    return TweensOf(g->Object())
        .To<float>([g] { return g->alpha; }, [g](const float& v) { g->alpha = v; }, targetAlpha, time)
        .SetLifeObject(&g->Object());
}

namespace {

// Colour tweens remember the last value they wrote, starting at `from`, and read that back
// instead of the live colour.
template <class G>
Tween LastValueColor(G& graphic, const engine::Color& from, const engine::Color& to, float time,
                     std::function<void(G&, const engine::Color&)> write) {
    // The getter and setter share this value and outlive the call, hence the shared pointer.
    // Colour written by other code during the tween does not shift its course; the next update
    // overwrites it.
    auto last = std::make_shared<engine::Color>(from);
    G* g = &graphic;
    // Writes the start colour at once, so the old one is not left showing until the first update.
    write(graphic, from);
    return TweensOf(graphic.Object())
        .template To<engine::Color>([last] { return *last; },
                                    [last, g, write](const engine::Color& c) {
                                        *last = c;
                                        write(*g, c);
                                    },
                                    to, time)
        .SetTarget(g)
        .SetLifeObject(&graphic.Object());
}

}  // namespace

Tween TweenExtensions::DoSetColor(UIProgressBar& progressBar, const engine::Color& from, const engine::Color& to,
                                  float time) {
    return LastValueColor<UIProgressBar>(progressBar, from, to, time,
                                         [](UIProgressBar& bar, const engine::Color& c) { bar.color = c; });
}

Tween TweenExtensions::DoSetColor(engine::Label& text, const engine::Color& from, const engine::Color& to, float time) {
    return LastValueColor<engine::Label>(text, from, to, time,
                                         [](engine::Label& label, const engine::Color& c) { label.color = c; });
}

Tween TweenExtensions::DoSetFloat(TweenManager& tweens, engine::render::Material& material, std::string_view property,
                                  float from, float to, float time) {
    auto last = std::make_shared<float>(from);
    engine::render::Material* m = &material;
    // The setter keeps its own copy of the name, since the characters behind a string_view may be
    // gone by the time it runs.
    std::string name(property);
    m->properties.SetFloat(name, from);
    return tweens
        .To<float>([last] { return *last; },
                   [last, m, name](const float& v) {
                       *last = v;
                       m->properties.SetFloat(name, v);
                   },
                   to, time)
        .SetTarget(m);
}

Tween TweenExtensions::DoSetColor(TweenManager& tweens, engine::render::Material& material, std::string_view property,
                                  const engine::Color& from, const engine::Color& to, float time) {
    // Works like DoSetFloat, with the same demands on the material's lifetime: progress comes from
    // the stored value, not from reading the property back.
    auto last = std::make_shared<engine::Color>(from);
    engine::render::Material* m = &material;
    std::string name(property);
    m->properties.SetColor(name, from);
    return tweens
        .To<engine::Color>([last] { return *last; },
                           [last, m, name](const engine::Color& c) {
                               *last = c;
                               m->properties.SetColor(name, c);
                           },
                           to, time)
        .SetTarget(m);
}

Tween TweenExtensions::DoSetProgress(UIProgressBar& progressBar, float targetValue, float time, EaseCurve easing) {
    UIProgressBar* bar = &progressBar;
    Tween tween = TweensOf(bar->Object())
                      .To<float>([bar] { return bar->Progress(); }, [bar](const float& v) { bar->SetProgress(v); },
                                 targetValue, time)
                      .SetTarget(bar)
                      .SetLifeObject(&bar->Object());
    // Unset leaves the tween with whatever ease it was created with, and the caller can still set
    // one on the returned tween.
    if (easing != EaseCurve::Unset) tween.SetEase(easing);
    return tween;
}

Tween TweenExtensions::DoWeightPower(engine::anim::Animator& animator, float targetValue, float time, int layer) {
    engine::anim::Animator* a = &animator;
    return TweensOf(a->Object())
        .To<float>([a, layer] { return a->GetLayerWeight(layer); },
                   [a, layer](const float& v) { a->SetLayerWeight(layer, v); }, targetValue, time)
        .SetLifeObject(&a->Object());
}

Tween TweenExtensions::DoAnchoredMove(engine::RectTransform& target, const glm::vec2& endValue, float duration,
                                      bool snapping) {
    return TweensOf(target.Object()).AnchoredMove(target, endValue, duration, snapping);
}

Tween TweenExtensions::DoBezierMove(engine::Transform& target, const glm::vec3& midValue, const glm::vec3& endValue,
                                    float duration) {
    engine::Transform* tr = &target;
    // The start is the world position at the time of the call. If the returned tween is delayed
    // and the target moves meanwhile, the curve still begins at the old place.
    const glm::vec3 start = tr->Position();
    return TweensOf(tr->Owner())
        .Progress(nullptr,
                  [tr, start, midValue, endValue](float t) {
                      // Keeps the target between the curve's ends even if an ease hands over a
                      // value outside 0 to 1.
                      t = std::clamp(t, 0.f, 1.f);
                      // Blending the two blends gives a quadratic curve that is pulled towards
                      // midValue without generally passing through it. From (0,0,0) by (0,4,0) to
                      // (4,0,0), t = 0.5 blends (0,2,0) and (2,2,0) into (1,2,0).
                      tr->SetPosition(Mix(Mix(start, midValue, t), Mix(midValue, endValue, t), t));
                  },
                  duration)
        .SetTarget(tr)
        .SetLifeObject(&tr->Owner());
}

}  // namespace campfire
