/*
 * Shows the campfire's freeze: a countdown with a bar, the frozen pile that belongs to the
 * campfire's level, and the feedback for taps that shorten the freeze. The slimes model owns the
 * time and the status; OnDebuffUpdate follows its event and starts or stops the countdown, which
 * then polls the time left each frame. Clicked passes a tap to the model and, if it took time off,
 * sends up a damage label. Labels come from a fixed pool and move between a free and an active
 * list, so InitDamageLabels has to run before the first tap.
 */
#include "survivors/campfire/CampfireDebuff.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/audio/AudioService.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "base/format/TextFormatterExtensions.h"
#include "ui/tweens/Ease.h"
#include "ui/widgets/UIProgressBar.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

// The strings are the keys of the authored data and must keep matching it even if a member is
// renamed.
void CampfireDebuff::ReadFields(CampfireDebuff& c, const engine::ComponentFields& f) {
    f.ReadRef("_tapCollider", c._tapCollider);
    f.ReadRef("_progressBar", c._progressBar);
    f.Read("_damageInflateTime", c._damageInflateTime);
    f.Read("_damageStayTime", c._damageStayTime);
    f.Read("_damageDeflateTime", c._damageDeflateTime);
    f.ReadObject("_timerCanvas", c._timerCanvas);
    f.Read("_heightForLevel", c._heightForLevel);
    f.ReadRefs("_damageLables", c._damageLables);
    f.ReadRef("_progressTimer", c._progressTimer);
    f.Read("_damageSpawnAngles", c._damageSpawnAngles);
    f.Read("_damageSpawnDistance", c._damageSpawnDistance);
    f.ReadObject("_slimesHolder", c._slimesHolder);
    f.ReadRefs("_slimesForLevels", c._slimesForLevels);
}

void CampfireDebuff::Inject(engine::di::Injector& injector) {
    _slimes = &injector.Get<MapSlimesModel>();
    _facilities = &injector.Get<MapFacilitiesModel>();
    _audio = injector.TryGet<AudioService>();  // none: silent, as without the audio module
}

void CampfireDebuff::Start() {
    InitDamageLabels();
    if (_slimes) _debuffToken = _slimes->OnDebuffStatusChanged.Subscribe([this] { OnDebuffUpdate(); });
    if (_facilities) {
        _levelToken = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) {
            if (type == eFacilityType::CampFire) OnFacilityLevelup(_facilities->CampfireLevel());
        });
        _campfireLevel = _facilities->CampfireLevel();
    }
    // Placed at once here; later level changes glide there through OnFacilityLevelup.
    if (_timerCanvas) _timerCanvas->GetTransform().SetLocalPosition({0.f, GetHeightForLevel(), 0.f});
    if (_campfireLevel >= static_cast<int>(_slimesForLevels.size()) && !_slimesForLevels.empty())
        engine::log::Warning("CAMPFIRE :: no frozen pile is authored for campfire level " + std::to_string(_campfireLevel) + "; none is shown");
    const bool active = _slimes && _slimes->IsDebuffActive();
    for (int i = 0; i < static_cast<int>(_slimesForLevels.size()); ++i) {
        auto* pile = _slimesForLevels[static_cast<std::size_t>(i)];
        if (!pile) continue;
        // A pile switched on here appears without growing: OnDebuffUpdate below finds it active
        // already and skips both the growth and the effect lookup, which is why the effect is
        // taken in this loop.
        pile->SetActive(active && i == _campfireLevel);
        if (i == _campfireLevel) TakeHitVfx(pile);
    }
    OnDebuffUpdate();
}

void CampfireDebuff::OnDestroy() {
    _debuffToken.Reset();
    _levelToken.Reset();
}

void CampfireDebuff::InitDamageLabels() {
    _labels.clear();
    _availableDamageLables.clear();
    _activeDamageLabels.clear();
    _labels.reserve(_damageLables.size());
    for (auto* o : _damageLables) {
        if (!o) continue;
        _labels.push_back({o, o->GetComponentInChildren<engine::Label>(true), o->GetComponentInChildren<engine::CanvasGroup>(true), {}, {}});
    }
    // Pointers are taken only once _labels is filled. Adding to it later could move the entries
    // and leave both lists and the running routines with dangling pointers.
    for (auto& l : _labels) _availableDamageLables.push_back(&l);
}

float CampfireDebuff::GetHeightForLevel() const {
    if (_heightForLevel.empty()) return 0.f;
    // Levels past the end of the list reuse the last height: with 3 heights, level 5 reads index
    // 2.
    const int i = std::clamp(_campfireLevel, 0, static_cast<int>(_heightForLevel.size()) - 1);
    return _heightForLevel[static_cast<std::size_t>(i)];
}

void CampfireDebuff::OnFacilityLevelup(int level) {
    _campfireLevel = level;
    if (!_timerCanvas) return;
    // Two moves at once would both write the position; the new one starts from wherever the old
    // one stopped.
    StopRoutine(_move);
    _move = StartRoutine([this]() -> engine::Routine {
        auto& t = _timerCanvas->GetTransform();
        const glm::vec3 from = t.LocalPosition(), to{0.f, GetHeightForLevel(), 0.f};
        auto& clock = Object().GetRuntime().Time();
        for (float e = 0.f; e < kCountdownMove;) {
            co_await engine::NextFrame{};
            e += clock.DeltaTime();
            // The share is capped at 1, so a long last frame lands on the target and not beyond
            // it. Going from height 2 to 3, half the time gives 2.5.
            t.SetLocalPosition(from + (to - from) * std::min(e / kCountdownMove, 1.f));
        }
    });
}

void CampfireDebuff::Scale(engine::SceneObject* pile, bool show) {
    auto& tweens = GetRuntime().Tweens();
    auto& t = pile->GetTransform();
    // Ends a scale tween still running on this pile, so that growing and shrinking do not fight
    // over one transform.
    tweens.Kill(&t);
    if (show) {
        t.SetLocalScale({0.f, 0.f, 0.f});
        tweens.Scale(t, 1.f, kPileTime);
        return;
    }
    // The pile is switched off only after it has shrunk; until then ActiveSelf stays true.
    tweens.Scale(t, 0.f, kPileTime).OnComplete([pile] { pile->SetActive(false); });
}

void CampfireDebuff::TakeHitVfx(engine::SceneObject* pile) {
    // A pile without a particle system leaves the previous effect in place.
    if (auto* vfx = pile->GetComponentInChildren<engine::particles::ParticleSystem>(true)) _hitVfx = vfx;
}

void CampfireDebuff::OnDebuffUpdate() {
    const bool active = _slimes && _slimes->IsDebuffActive();
    // Both routines belong to the previous status. A collider switch-off left pending would
    // disable taps in the middle of a new freeze.
    StopRoutine(_countdown);
    StopRoutine(_colliderOff);
    // _timerShown still holds the previous status here, so the sound marks the start of a freeze
    // and is not repeated by further updates during it.
    if (active && !_timerShown && _audio) _audio->PlaySound(eSoundType::SlimeCampfireReduce);
    _timerShown = active;
    if (_timerCanvas) _timerCanvas->SetActive(active);
    if (active) {
        if (_tapCollider) _tapCollider->SetEnabled(true);
    } else {
        // Taps just after the freeze ends still land on the pile.
        _colliderOff = StartRoutine([this]() -> engine::Routine {
            co_await engine::WaitSeconds{kColliderDelay};
            if (_tapCollider) _tapCollider->SetEnabled(false);
        });
    }
    for (int i = 0; i < static_cast<int>(_slimesForLevels.size()); ++i) {
        auto* pile = _slimesForLevels[static_cast<std::size_t>(i)];
        if (!pile) continue;
        // The level is the direct index into the list, so at most one pile shows, and none when
        // the level lies past its end.
        const bool show = active && i == _campfireLevel;
        if (show && !pile->ActiveSelf()) {
            pile->SetActive(true);
            Scale(pile, true);
            TakeHitVfx(pile);
        } else if (!show && pile->ActiveSelf()) {
            Scale(pile, false);
        }
    }
    if (!active) return;
    _countdown = StartRoutine([this]() -> engine::Routine {
        const float max = _slimes->DebuffTimeMax();
        // No real second count matches -1, so the first pass writes the text.
        int shownSeconds = -1;
        // Has no exit of its own; the next OnDebuffUpdate stops it.
        while (true) {
            const float left = _slimes->DebuffTimeLeft();
            const int whole = static_cast<int>(left);
            // The text is rebuilt only when the whole second changes, 12.9 to 12.1 keeping one
            // text, while the bar moves every frame.
            if (whole != shownSeconds) {
                shownSeconds = whole;
                _countdownText = TextFormatterExtensions::exToHumanTimeFormat(left);
                if (_progressTimer) _progressTimer->text = _countdownText;
            }
            // 30 s left of 120 gives 0.25; a maximum of 0 gives an empty bar instead of a division
            // by zero.
            _countdownProgress = max > 0.f ? left / max : 0.f;
            if (_progressBar) _progressBar->SetProgress(_countdownProgress);
            co_await engine::NextFrame{};
        }
    });
}

void CampfireDebuff::Clicked() {
    if (!_slimes) return;
    const float damage = _slimes->ReduceFreezeTimeByTap();
    // Zero means the tap took nothing off, so it gets no punch, label or sound.
    if (damage == 0.f) return;
    auto& tweens = GetRuntime().Tweens();
    if (_timerCanvas) {
        auto& t = _timerCanvas->GetTransform();
        t.SetLocalScale({1.f, 1.f, 1.f});
        // The running punch is ended before the next one starts, so quick taps do not pile up
        // tweens on one transform.
        tweens.Kill(&t, true);
        tweens.PunchScale(t, {0.25f, 0.25f, 0.f}, kCountdownPunchTime, kPunchVibrato, 1.f);
    }
    PushDamageLabel(damage);
    if (_slimesHolder) {
        auto& t = _slimesHolder->GetTransform();
        tweens.Kill(&t, true);
        tweens.PunchScale(t, {0.1f, -0.05f, 0.1f}, kPilePunchTime, kPunchVibrato, 1.f);
    }
    if (_hitVfx) _hitVfx->Play();
    if (_audio) _audio->PlaySound(eSoundType::SlimeDestroy);
}

std::string CampfireDebuff::DamageText(float damage) {
    char buffer[32];
    // Writes the shortest form that reads back as the same float, regardless of locale: 2.5
    // becomes "-2.5s" and 3 becomes "-3s".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, damage);
    return "-" + std::string(buffer, ec == std::errc{} ? end : buffer) + "s";
}

glm::vec3 CampfireDebuff::GetTargetLabelPosition() {
    auto& random = Object().GetRuntime().GetRandom();
    const float r = random.Range(0.75f, 1.25f) * _damageSpawnDistance;
    // The angle is measured from straight up, to either side, which is why x takes the sine and y
    // the cosine.
    const float a = glm::radians(random.Range(-_damageSpawnAngles, _damageSpawnAngles));
    // Height is halved, so the labels land on a flattened arc. A radius of 100 at 30 degrees gives
    // x 50 and y about 43.
    return {r * std::sin(a), 0.5f * r * std::cos(a), 0.f};
}

void CampfireDebuff::PushDamageLabel(float damage) {
    // Checked before a label is taken, so none leaves the free list without a routine to bring it
    // back.
    if (!Object().ActiveInHierarchy()) return;
    DamageLabel* label = nullptr;
    if (!_availableDamageLables.empty()) {
        label = _availableDamageLables.front();
        _availableDamageLables.pop_front();
    } else if (!_activeDamageLabels.empty()) {
        // With the pool used up, the label longest in flight is cut short and reused. New ones are
        // appended at the back, which keeps the front the oldest.
        label = _activeDamageLabels.front();  // the oldest in flight
        _activeDamageLabels.erase(_activeDamageLabels.begin());
    } else {
        return;  // no label objects authored
    }
    if (label->Text) {
        // A plain white label: nothing left over from how the last one was styled.
        label->Text->color = engine::Color::White();
        label->Text->text = DamageText(damage);
    }
    _activeDamageLabels.push_back(label);
    // Replaces the callback of a reused label, whose stopped routine never reached its end; a
    // label is thus handed back once per flight.
    label->Callback = [this, label] {
        std::erase(_activeDamageLabels, label);
        _availableDamageLables.push_back(label);
    };
    // The old routine must stop first, or two would drive the same label and the earlier one would
    // hide it mid-flight.
    StopRoutine(label->Routine);
    label->Routine = StartRoutine(LabelRoutine(label));
}

engine::Routine CampfireDebuff::LabelRoutine(DamageLabel* label) {
    auto& t = label->Transform->GetTransform();
    label->Transform->SetActive(true);
    if (label->CanvasGrp) label->CanvasGrp->alpha = 1.f;
    const glm::vec3 destination = GetTargetLabelPosition();
    // One random size factor for the whole flight, so the shrinking starts at the size the growth
    // ended on.
    const float f = Object().GetRuntime().GetRandom().Range(0.95f, 1.05f);
    auto& clock = Object().GetRuntime().Time();
    for (float e = 0.f; e < _damageInflateTime;) {
        co_await engine::NextFrame{};
        e += clock.DeltaTime();
        const float k = Ease::Do(std::min(e / _damageInflateTime, 1.f), EaseType::custom_easeInOverSize_x15);
        // Depth stays at 1 while width and height grow from 0 to f.
        t.SetLocalScale(glm::vec3(0.f, 0.f, 1.f) + k * glm::vec3(f, f, 0.f));
        t.SetLocalPosition(k * destination);
    }
    co_await engine::WaitSeconds{_damageStayTime};
    for (float e = 0.f; e < _damageDeflateTime;) {
        co_await engine::NextFrame{};
        e += clock.DeltaTime();
        const float k = Ease::Do(std::min(e / _damageDeflateTime, 1.f), EaseType::easeIn_x2);
        // Shrinks to half of f, not to nothing; the fading alpha does the rest. With f at 1, k at
        // 0.5 gives a scale of 0.75 and an alpha of 0.5.
        t.SetLocalScale(glm::vec3(f, f, 1.f) + k * glm::vec3(-f / 2, -f / 2, 0.f));
        if (label->CanvasGrp) label->CanvasGrp->alpha = 1.f - k;
    }
    label->Transform->SetActive(false);
    // The callback is moved out before it is called, so the label holds none by the time it is
    // free again.
    if (auto done = std::exchange(label->Callback, nullptr)) done();
}

}  // namespace campfire
