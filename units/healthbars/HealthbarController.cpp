/*
 * Drives the bar over a unit and pops floating labels out of it. A push takes a label through
 * PrepareLabel and puts it in a queue, whose routine starts one pop every 0.4 s; Scaler plays the
 * pop and hands the label back through its callback. Amounts and effect names have separate pools,
 * queues and routines, so neither delays the other. The free lists, active lists and queues hold
 * raw pointers into the pool vectors, which must not grow or be rebuilt once filled. OnEnable
 * fills the free lists and OnDisable empties them, so labels are only handed out in between.
 */
#include "units/healthbars/HealthbarController.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "base/format/TextFormatterExtensions.h"
#include "engine/assets/ComponentFields.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/UIProgressBar.h"
#include "world/map/ComponentEnumField.h"

namespace campfire {

void HealthbarController::ReadFields(HealthbarController& c, const engine::ComponentFields& f) {
    f.ReadRef("_canvasGroup", c._canvasGroup);
    f.ReadRef("_progressbar", c._progressbar);
    f.ReadRef("_level", c._level);
    f.ReadRefs("_damageLables", c._damageHolders);
    f.ReadRefs("_effectsLables", c._effectsHolders);
    f.Read("_damageSpawnAngles", c._damageSpawnAngles);
    f.Read("_damageSpawnDistance", c._damageSpawnDistance);
    f.Read("_damageInflateTime", c._damageInflateTime);
    f.Read("_damageStayTime", c._damageStayTime);
    f.Read("_damageDeflateTime", c._damageDeflateTime);
    c._effectColors.clear();
    auto it = f.Raw().find("_effectColors");
    if (it == f.Raw().end() || !it->is_array()) return;
    std::vector<engine::ComponentFields::Fixup> none;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        engine::ComponentFields e(entry, "HealthbarController._effectColors", none);
        EffectColor color;
        ComponentEnumField::ReadEnum(e, "Effect", color.Effect);
        e.Read("TopLeft", color.TopLeft);
        e.Read("TopRight", color.TopRight);
        e.Read("BottomLeft", color.BottomLeft);
        e.Read("BottomRight", color.BottomRight);
        c._effectColors.push_back(color);
    }
}

std::string HealthbarController::EffectName(eSpecialEffect effect) {
    switch (effect) {
        case eSpecialEffect::Dodge: return "DODGE";
        case eSpecialEffect::Critical: return "CRIT";
        case eSpecialEffect::Stun: return "STUN";
        case eSpecialEffect::Combo: return "COMBO";
        case eSpecialEffect::Steal: return "STEAL";
        case eSpecialEffect::Posion: return "POISON";
        case eSpecialEffect::Regen: return "REGEN";
        case eSpecialEffect::Undefined: break;
    }
    return "";
}

float HealthbarController::EaseInOverSize(float x) {
    // The sine peaks at about x = 0.72, where the result is 1.5; at x = 1 it is about 1.009, so a
    // pop grows past its size and comes back.
    const float s = std::sin(2.18f * x);
    return 1.5f * s * s;
}

std::vector<TextSet> HealthbarController::SetsOf(const std::vector<engine::SceneObject*>& holders) {
    std::vector<TextSet> sets;
    for (engine::SceneObject* holder : holders) {
        if (!holder) continue;  // reported by the loader
        TextSet set;
        set.MainHolder = &holder->GetTransform();
        set.CanvasGrp = holder->GetComponent<engine::CanvasGroup>();
        set.Text = holder->GetComponent<engine::Label>();
        if (!set.Text) set.Text = holder->GetComponentInChildren<engine::Label>(true);
        sets.push_back(set);
    }
    return sets;
}

// The creation step: hidden, and a progress no real one equals, so the first is always shown.
void HealthbarController::Awake() {
    _lastProgress = std::numeric_limits<float>::max();
    if (_canvasGroup) _canvasGroup->Object().SetActive(false);
    BuildPools();
}

void HealthbarController::BuildPools() {
    // Awake and OnEnable both call this, and a second fill would destroy labels that the lists and
    // queues still point to.
    if (_pooled) return;
    _pooled = true;
    if (_damageLables.empty()) _damageLables = SetsOf(_damageHolders);
    if (_effectsLables.empty()) _effectsLables = SetsOf(_effectsHolders);
    auto fill = [](const std::vector<TextSet>& sets, std::vector<DamageLabel>& pool) {
        pool.clear();
        pool.reserve(sets.size());
        for (const TextSet& set : sets) {
            DamageLabel label;
            label.Transform = set.MainHolder;
            label.Text = set.Text;
            label.CanvasGrp = set.CanvasGrp;
            if (label.Transform) label.Transform->Owner().SetActive(false);
            pool.push_back(std::move(label));
        }
    };
    fill(_damageLables, _damagePool);
    fill(_effectsLables, _effectsPool);
}

void HealthbarController::Refill(std::vector<DamageLabel>& pool, std::deque<DamageLabel*>& available) {
    // Every label becomes free, in pool order. This holds only while none is active, which
    // OnDisable ensures by draining first.
    available.clear();
    for (DamageLabel& label : pool) available.push_back(&label);
}

void HealthbarController::OnEnable() {
    BuildPools();
    Refill(_damagePool, _availableDamageLables);
    Refill(_effectsPool, _availableEffectsLables);
    _damageQueue.clear();
    _specialsQueue.clear();
}

void HealthbarController::Drain(std::vector<DamageLabel*>& active) {
    for (DamageLabel* label : active) {
        StopRoutine(label->Routine);
        label->Routine = {};
        // The callback is dropped, not run: it would erase from the list this loop walks and put
        // the label back among the free ones.
        label->Callback = nullptr;
        if (label->Transform) label->Transform->Owner().SetActive(false);
    }
    active.clear();
}

// Back to the pool mid-fight: nothing queued survives, and the next push shows at once.
void HealthbarController::OnDisable() {
    Drain(_activeDamageLabels);
    Drain(_activeEffectsLabels);
    _availableDamageLables.clear();
    _availableEffectsLables.clear();
    _damageQueue.clear();
    _specialsQueue.clear();
    // The handles are emptied as well, or ShowNextInQueue would take the routines for running
    // after the next enable and start nothing.
    StopRoutine(_damageQueueRoutine);
    StopRoutine(_specialsQueueRoutine);
    _damageQueueRoutine = {};
    _specialsQueueRoutine = {};
}

bool HealthbarController::Visible() const { return _canvasGroup && _canvasGroup->Object().ActiveSelf(); }

void HealthbarController::Init() {
    if (_canvasGroup) {
        // A show or hide may still be animating the group or its transform, so both are killed
        // before the object is switched off.
        GetRuntime().Tweens().Kill(_canvasGroup, true);
        GetRuntime().Tweens().Kill(&_canvasGroup->GetTransform(), true);
        _canvasGroup->Object().SetActive(false);
    }
    // Kept equal to what the bar shows, because SetProgress skips a value that matches it.
    _lastProgress = 1.f;
    if (_progressbar) _progressbar->SetProgress(1.f);
}

void HealthbarController::SetVisibility(bool visible) {
    if (!_canvasGroup) return;
    if (visible)
        TweenExtensions::DoShowFancyUI(*_canvasGroup, kVisibilityTime, nullptr);
    else
        TweenExtensions::DoHideFancyUI(*_canvasGroup, kVisibilityTime, nullptr);
}

void HealthbarController::SetProgress(float progress, float /*current*/, float /*max*/) {
    if (progress == _lastProgress) return;
    _lastProgress = progress;
    if (_progressbar) _progressbar->SetProgress(progress);
}

void HealthbarController::SetLevel(int level) {
    if (_level) _level->text = std::to_string(level);
}

EffectColor HealthbarController::GetEffectColor(eSpecialEffect effect) const {
    // The first match wins, and an effect without an entry takes the first entry's colours, so the
    // order of the authored list matters. With no entries all corners are white.
    for (const EffectColor& c : _effectColors)
        if (c.Effect == effect) return c;
    return _effectColors.empty() ? EffectColor{} : _effectColors.front();
}

glm::vec2 HealthbarController::GetTargetLabelPosition() {
    engine::Random& random = GetRuntime().GetRandom();
    // Picks a point on a fan around straight up, its height halved. With the defaults, 1.5 and 30,
    // r lies between 1.125 and 1.875; r = 1.5 at 30 degrees gives x = 0.75 and y = 0.65.
    const float r = random.Range(0.75f * _damageSpawnDistance, 1.25f * _damageSpawnDistance);
    const float theta = glm::radians(random.Range(-_damageSpawnAngles, _damageSpawnAngles));
    return {r * std::sin(theta), 0.5f * r * std::cos(theta)};
}

DamageLabel* HealthbarController::PrepareLabel(std::vector<DamageLabel>& pool, std::deque<DamageLabel*>& available,
                                               std::vector<DamageLabel*>& active, eSpecialEffect tint, const std::string& text) {
    if (!Object().ActiveInHierarchy() || pool.empty()) return nullptr;
    DamageLabel* label = nullptr;
    if (!available.empty()) {
        label = available.front();
        available.pop_front();
    } else if (!active.empty()) {
        // All busy: the oldest is cut short and used again.
        label = active.front();
        // Labels join at the back of the active list, so its front is the oldest. Its callback has
        // not run, so it is taken out of the list here.
        active.erase(active.begin());
        StopRoutine(label->Routine);
        label->Routine = {};
    } else {
        return nullptr;
    }
    if (label->Text) {
        const EffectColor colors = GetEffectColor(tint);
        label->Text->useGradient = true;
        label->Text->gradient = {colors.TopLeft, colors.TopRight, colors.BottomLeft, colors.BottomRight};
        label->Text->text = text;
    }
    active.push_back(label);
    // Run at the end of the pop. It holds references to the free and active lists, so those must
    // outlive the routine; it also replaces a callback that a cut-short pop left behind.
    label->Callback = [label, &available, &active] {
        active.erase(std::remove(active.begin(), active.end(), label), active.end());
        available.push_back(label);
    };
    return label;
}

void HealthbarController::StartPop(DamageLabel& label) {
    StopRoutine(label.Routine);
    label.Routine = StartRoutine(Scaler(&label));
}

void HealthbarController::ShowNextInQueue(std::deque<DamageLabel*>& queue, engine::RoutineHandle& routine) {
    if (!routine) routine = StartRoutine(QueueRoutine(&queue, &routine));
}

const std::string& HealthbarController::DamageText(double damage, bool negative) {
    // Bits are compared rather than values, so a NaN matches itself and 0 and -0 stay apart. The
    // sign in front comes from the flag, not from the amount.
    const auto bits = std::bit_cast<std::uint64_t>(damage);
    if (_text.empty() || bits != _textDamageBits || negative != _textNegative) {
        _text = std::string(negative ? "-" : "+") + TextFormatterExtensions::exToIdleFormat(damage, 1, 1);
        _textDamageBits = bits;
        _textNegative = negative;
    }
    return _text;
}

void HealthbarController::PushDamageLabel(double damage, eSpecialEffect effect, bool negative) {
    const std::string& text = DamageText(damage, negative);
    DamageLabel* label = PrepareLabel(_damagePool, _availableDamageLables, _activeDamageLabels, effect, text);
    if (!label) return;
    // A reused label may still be waiting here, and a second entry would start its pop twice. With
    // three labels A, B, C and five quick pushes, the fourth takes A and leaves B, C, A waiting;
    // the fifth takes B, whose old entry goes, leaving C, A, B.
    _damageQueue.erase(std::remove(_damageQueue.begin(), _damageQueue.end(), label), _damageQueue.end());
    _damageQueue.push_back(label);
    ShowNextInQueue(_damageQueue, _damageQueueRoutine);
}

void HealthbarController::PushSpecial(eSpecialEffect effect) {
    DamageLabel* label = PrepareLabel(_effectsPool, _availableEffectsLables, _activeEffectsLabels, effect, EffectName(effect));
    if (!label) return;
    _specialsQueue.erase(std::remove(_specialsQueue.begin(), _specialsQueue.end(), label), _specialsQueue.end());
    _specialsQueue.push_back(label);
    ShowNextInQueue(_specialsQueue, _specialsQueueRoutine);
}

engine::Routine HealthbarController::QueueRoutine(std::deque<DamageLabel*>* queue, engine::RoutineHandle* self) {
    // The wait follows the last label too, so a push 0.1 s after a lone label finds the handle set
    // and starts about 0.3 s later. Once a wait ends with nothing queued the handle is emptied,
    // which lets the next push start a new routine.
    while (!queue->empty()) {
        DamageLabel* label = queue->front();
        queue->pop_front();
        StartPop(*label);
        co_await engine::WaitSeconds{kLabelSpacing};
    }
    *self = {};
}

// One pop: out from the local origin, a hold, then a shrink to half size with a fade. With the
// default times it lasts about 0.65 s, longer than the 0.4 s spacing, so two labels of a kind can
// overlap.
engine::Routine HealthbarController::Scaler(DamageLabel* label) {
    engine::Transform* t = label->Transform;
    if (!t) co_return;
    auto& clock = GetRuntime().Time();
    t->Owner().SetActive(true);
    if (label->CanvasGrp) label->CanvasGrp->alpha = 1.f;
    const glm::vec2 to = GetTargetLabelPosition();
    const glm::vec3 destination{to.x, to.y, 0.f};
    const float s = GetRuntime().GetRandom().Range(0.95f, 1.05f);
    const glm::vec3 startScale{0.f, 0.f, 1.f}, fullScale{s, s, 1.f}, endScale{s / 2.f, s / 2.f, 1.f};
    t->SetLocalScale(startScale);
    t->SetLocalPosition(glm::vec3(0.f));
    // The pop's scale, place and fade are only seen on the screen: where nothing draws, the label
    // keeps its frames and its draws above but writes none of them.
    const bool unseen = GetRuntime().NothingDraws();
    // With an inflate time of 0 the loop is skipped, so the division below never sees 0.
    for (float time = 0.f; time < _damageInflateTime; time += clock.DeltaTime()) {
        if (!unseen) {
            const float a = EaseInOverSize(time / _damageInflateTime);
            t->SetLocalScale(startScale + (fullScale - startScale) * a);
            t->SetLocalPosition(destination * a);
        }
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{_damageStayTime};
    for (float time = 0.f; time < _damageDeflateTime; time += clock.DeltaTime()) {
        if (!unseen) {
            const float x = time / _damageDeflateTime;
            // Squared, so the fade starts slowly: halfway through, a is 0.25, alpha 0.75 and the
            // scale 7/8 of full.
            const float a = x * x;
            t->SetLocalScale(fullScale + (endScale - fullScale) * a);
            if (label->CanvasGrp) label->CanvasGrp->alpha = 1.f - a;
        }
        co_await engine::NextFrame{};
    }
    t->Owner().SetActive(false);
    // The handle is cleared before the callback puts the label back among the free ones, so a free
    // label carries no routine.
    label->Routine = {};
    if (auto done = std::exchange(label->Callback, nullptr)) done();
}

}  // namespace campfire
