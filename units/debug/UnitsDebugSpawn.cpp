/*
 * Places pooled units at random reachable points around the camp and runs a looping display of
 * their widgets, driven by console commands. SpawnWanderers fills _wanderers, which the other
 * methods work through; ShowWidgets resets those units and starts ShowRoutine, whose handle _show
 * is kept so that it can be stopped. StoreWanderers stops the routine, returns the units to the
 * pool and empties the list. The commands look the spawner up on each call, so they can be
 * registered before it exists.
 */
#include "units/debug/UnitsDebugSpawn.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "core/debug/DebugConsole.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/animation/UnitAnimate.h"
#include "units/battles/BattleDebugStage.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitHealthbar.h"
#include "units/core/UnitStats.h"
#include "units/healthbars/HealthbarController.h"
#include "units/icons/UIBaseProcessing.h"
#include "units/presentation/UnitEmoji.h"

namespace campfire {

namespace {

constexpr int kTriesPerPoint = 20;
constexpr float kSnap = 2.f;

}  // namespace

UnitsDebugSpawn::UnitsDebugSpawn(engine::di::Injector& injector)
    : _injector(injector), _runtime(injector.Get<engine::Runtime>()) {}

bool UnitsDebugSpawn::PickPoint(glm::vec3& out) {
    const auto& mesh = engine::nav::NavWorld::Of(_runtime).Mesh();
    // The mesh point near the camp from which each guess must be reachable; without it no guess
    // could be judged, so the search gives up.
    const auto anchor = mesh.NearestPoint(kCenter, kRadius);
    if (!anchor) return false;
    engine::Random& random = _runtime.GetRandom();
    for (int i = 0; i < kTriesPerPoint; ++i) {
        const float angle = random.Range(0.f, 6.2831853f);
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, 4.5, and that inner half holds a quarter of the area. Without it they would
        // crowd around the centre.
        const float distance = kRadius * std::sqrt(random.Range(0.f, 1.f));
        const glm::vec3 guess = kCenter + glm::vec3(std::cos(angle), 0.f, std::sin(angle)) * distance;
        const auto onMesh = mesh.NearestPoint(guess, kSnap);
        // Only where a walk from the camp leads: not on a rock top or an island of the mesh.
        if (onMesh && mesh.Reachable(*anchor, *onMesh)) {
            out = *onMesh;
            return true;
        }
    }
    return false;
}

std::vector<Unit*> UnitsDebugSpawn::SpawnWanderers(int count) {
    std::vector<Unit*> spawned;
    if (!_runtime.Scenes().FindScene(kMapScene)) {
        engine::log::Warning(std::string("UNITS :: no wanderers: the map ") + kMapScene + " is not loaded");
        return spawned;
    }
    if (!_pool) _pool = _injector.TryGet<IPoolService>();  // a console line off the island spawns nothing
    if (!_pool) {
        engine::log::Warning("UNITS :: no wanderers: no pool");
        return spawned;
    }
    auto tmpl = _runtime.GetAssets().LoadTemplate("Templates", kTemplate);
    if (!tmpl) return spawned;  // logged by the loader
    // Keeps the total within kMaxCount: with 190 out, a request for 30 gives 10, and a negative
    // one gives 0. The upper bound cannot drop below 0, which std::clamp relies on, since the list
    // grows only in this loop.
    count = std::clamp(count, 0, kMaxCount - static_cast<int>(_wanderers.size()));
    for (int i = 0; i < count; ++i) {
        glm::vec3 at;
        // Running out of points ends the loop early, but the wanderers already made stay and are
        // returned.
        if (!PickPoint(at)) {
            engine::log::Warning("UNITS :: no free point on the mesh around the camp; wanderers stop at " +
                                 std::to_string(_wanderers.size()));
            break;
        }
        auto& object = _pool->GetOrCreateObject(tmpl, true);
        Unit* unit = object.GetComponent<Unit>();
        if (!unit) {
            engine::log::Warning(std::string("UNITS :: the template \"") + kTemplate + "\" has no unit");
            // The object is not in _wanderers, so StoreWanderers would never return it. The loop
            // ends because further objects would come from the same template.
            _pool->Store(&object);
            break;
        }
        // Numbered by place in the list: 900 for the first, 903 after three. The list is only ever
        // emptied whole, so no two wanderers in it get the same number.
        unit->OverrideID(kFirstID + static_cast<int>(_wanderers.size()));
        object.GetTransform().SetPosition(at);
        unit->InitUnit();
        HideWidgets(*unit);
        _wanderers.push_back(unit);
        spawned.push_back(unit);
    }
    return spawned;
}

// As an owner does at a unit's start (its healthbar module hid the bar): widgets hidden at once.
void UnitsDebugSpawn::HideWidgets(Unit& unit) {
    std::vector<UIIcon*> icons;
    unit.Object().GetComponentsInChildren<UIIcon>(icons, true);
    for (UIIcon* icon : icons) icon->HideInstant();
}

void UnitsDebugSpawn::ShowWidgets(bool on) {
    // Stopped first, so that turning the display on twice does not leave two routines hitting the
    // same units.
    _runtime.Routines().Stop(_show);
    for (Unit* unit : _wanderers) {
        // Starts from hidden widgets and full health, so damage from an earlier display does not
        // add up.
        HideWidgets(*unit);
        UnitControllers& modules = unit->Controllers();
        if (modules.Stats) modules.Stats->FullHealUnit();
        if (modules.Healthbar) on ? modules.Healthbar->ShowHealth() : modules.Healthbar->HideHealth();
    }
    if (!on) return;
    engine::Random& random = _runtime.GetRandom();
    for (std::size_t i = 0; i < _wanderers.size(); ++i) {
        auto& o = _wanderers[i]->Object();
        // Takes 5 to 60 % of the maximum, so the bars start at different lengths.
        if (auto* stats = _wanderers[i]->Controllers().Stats) stats->HitUnit(random.Range(0.05f, 0.6f) * stats->HpMax());
        // Split by index: 1, 4, 7 get a ring, 2, 5, 8 a bubble, and 0, 3, 6 neither.
        if (i % 3 == 1)
            if (auto* ring = o.GetComponentInChildren<UIBaseProcessing>(true)) ring->Show();
        if (i % 3 == 2)
            if (auto* emoji = _wanderers[i]->Controllers().Emoji) emoji->ShowBubble(eBubbleType::Sleeping);
    }
    _show = _runtime.Routines().Start(ShowRoutine());
}

engine::Routine UnitsDebugSpawn::ShowRoutine() {
    static constexpr eSpecialEffect kEffects[] = {eSpecialEffect::Critical, eSpecialEffect::Dodge, eSpecialEffect::Stun,
                                                  eSpecialEffect::Posion};
    engine::Random& random = _runtime.GetRandom();
    // Has no end of its own and runs until _show is stopped. The list is read anew on each beat,
    // so wanderers spawned meanwhile join in.
    for (int beat = 0;; ++beat) {
        for (std::size_t i = 0; i < _wanderers.size(); ++i) {
            auto& o = _wanderers[i]->Object();
            // Progress climbs by 0.1 a beat, shifted by index, and starts over after 1.0: index 3
            // on beat 12 gives 15 % 10 = 5, so 0.6.
            if (auto* ring = o.GetComponentInChildren<UIBaseProcessing>(true))
                ring->SetProgress(static_cast<float>((beat + static_cast<int>(i)) % 10) / 10.f + 0.1f);
            // Neighbours take turns: even indexes are hit on even beats and odd ones on odd beats,
            // so a wanderer's turn comes every 1.6 s.
            if ((i + static_cast<std::size_t>(beat)) % 2 != 0) continue;
            // A blow as a fight lands one: health down, the flash, the amount and maybe an effect.
            UnitControllers& modules = _wanderers[i]->Controllers();
            if (!modules.Healthbar || !modules.Stats) continue;
            // Every second blow on a wanderer: index 1 takes a critical on beat 3 (sum 4) but not
            // on beat 5 (sum 6).
            const bool crit = (i + static_cast<std::size_t>(beat)) % 4 == 0;
            const float damage = std::round(random.Range(3.f, 25.f));
            // A blow takes at most 25 % of the maximum, so refilling below 30 % keeps health from
            // reaching 0.
            if (modules.Stats->HealthProgression() < 0.3f) modules.Stats->FullHealUnit();
            // The damage acts as a percentage here, while the healthbar is given the number
            // itself: 12 takes 24 from a maximum of 200 and is pushed as 12.
            modules.Stats->HitUnit(damage / 100.f * modules.Stats->HpMax());
            if (modules.Animate) modules.Animate->TryPlayHitEffect();
            modules.Healthbar->PushDamageValue(damage, crit ? eSpecialEffect::Critical : eSpecialEffect::Undefined, true);
            // Index 8 on beat 4 gives (2 + 4) % 4 = 2, which is Stun.
            if (crit) modules.Healthbar->PushSpecial(kEffects[(i / 4 + static_cast<std::size_t>(beat)) % 4]);
        }
        co_await engine::WaitSeconds{0.8f};
    }
}

void UnitsDebugSpawn::StoreWanderers() {
    // Left running, the routine would pick up the next wanderers spawned.
    _runtime.Routines().Stop(_show);
    if (_pool)
        for (Unit* unit : _wanderers) _pool->Store(unit);
    // Emptying the list also makes the next spawn number from kFirstID again.
    _wanderers.clear();
}

void UnitsDebugSpawn::RegisterCommands(DebugConsole& console, engine::di::Injector& injector) {
    // The commands keep a copy of this pointer, so the injector must outlive them.
    engine::di::Injector* in = &injector;
    // The spawn is bound with the map: a console line off the island answers "no units".
    BattleDebugStage::RegisterCommands(console, injector);
    console.Register("spawn_wanderers", "[count] wanderers around the camp (default 30)",
                     [in](const std::vector<std::string>& args) -> std::string {
                         int count = 30;
                         if (!args.empty()) {
                             try {
                                 // std::stoi throws on text that does not begin with a number and
                                 // on values too large for an int; "12x" still passes as 12.
                                 count = std::stoi(args[0]);
                             } catch (...) {
                                 return "not a count: " + args[0];
                             }
                         }
                         auto* spawn = in->TryGet<UnitsDebugSpawn>();  // bound with the map
                         if (!spawn) return "no units";
                         const auto made = spawn->SpawnWanderers(count);
                         return std::to_string(made.size()) + " wanderers spawned, " + std::to_string(spawn->Wanderers().size()) +
                                " in all";
                     });
    console.Register("wanderers_show", "[on|off] bars, labels, rings and bubbles over the wanderers",
                     [in](const std::vector<std::string>& args) -> std::string {
                         auto* spawn = in->TryGet<UnitsDebugSpawn>();  // bound with the map
                         if (!spawn) return "no units";
                         // Anything but "off" turns the display on, a missing argument included.
                         const bool on = args.empty() || args[0] != "off";
                         spawn->ShowWidgets(on);
                         return on ? "showing" : "hidden";
                     });
    console.Register("store_wanderers", "returns every wanderer to the pool", [in](const std::vector<std::string>&) -> std::string {
        auto* spawn = in->TryGet<UnitsDebugSpawn>();  // bound with the map
        if (!spawn) return "no units";
        // Counted before StoreWanderers empties the list.
        const std::size_t n = spawn->Wanderers().size();
        spawn->StoreWanderers();
        return std::to_string(n) + " wanderers stored";
    });
}

}  // namespace campfire
