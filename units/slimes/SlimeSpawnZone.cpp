/*
 * Takes portals and slimes from the pool, places them, registers the slimes with the wave model
 * and stores them back when they die or the zone is disabled. Start rebuilds what a save left;
 * later portals come through SpawnPortal, and groups through SpawnSlimeGroup, whose routine sends
 * slimes one by one. The model counts on the size a group returns, so slimes that never come are
 * reported to it. A unit is in _slimes from the end of its spawn until Release, and that list
 * decides whether its death still counts.
 */
#include "units/slimes/SlimeSpawnZone.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/AssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tweens/TweenExtensions.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/SlimePortal.h"
#include "units/slimes/SlimesConfig.h"
#include "units/taps/UnitTapSlime.h"

namespace campfire {

namespace {
constexpr float kPortalShowTime = 0.3f;
constexpr float kPortalHideTime = 0.2f;

// Splits at the first slash: "Templates/Slime_Regular" loads "Slime_Regular" from "Templates". A
// path without a slash gives null, which the callers treat like a missing template.
std::shared_ptr<const engine::Template> LoadByPath(engine::Runtime& runtime, const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    return runtime.GetAssets().LoadTemplate(path.substr(0, slash), path.substr(slash + 1));
}
}  // namespace

void SlimeSpawnZone::ReadFields(SlimeSpawnZone& c, const engine::ComponentFields& f) {
    f.Read("_zoneID", c._zoneID);
    f.Read("_isTutorialZone", c._isTutorialZone);
    f.ReadRefs("_spawnPoints", c._spawnPoints);
    f.Read("_slimeTutorialMarker", c._slimeTutorialMarker);
}

void SlimeSpawnZone::Inject(engine::di::Injector& injector) {
    _configs = &injector.Get<ConfigsProviderService>();
    _model = &injector.Get<MapSlimesModel>();
    _pool = &injector.Get<IPoolService>();
    _tutorials = injector.TryGet<ITutorialProgress>();  // bound by the tutorials, above units; none: no tutorial runs
}

void SlimeSpawnZone::OnEnable() {
    // The flag pairs each registration with one unregistration, so enabling twice in a row does
    // not register the zone again.
    if (!_registered) {
        _model->RegisterSpawnZone(*this);
        _registered = true;
    }
}

void SlimeSpawnZone::Start() {
    _portals.clear();
    _slimes.clear();
    RebuildFromSave();
}

void SlimeSpawnZone::OnDisable() {
    if (_registered) _model->UnregisterSpawnZone(*this);
    _registered = false;
    // Groups stop before the portals and slimes go, because a running group holds a raw portal
    // pointer and adds to _slimes.
    for (auto& g : _groups) StopRoutine(g);
    _groups.clear();
    DestroyPortals();
    DestroySlimes();
}

// Checks the configuration only and does not load the template, so SpawnPortal can still return
// null after this said true.
bool SlimeSpawnZone::CanOpenPortal() const {
    const bool hasPoint = std::any_of(_spawnPoints.begin(), _spawnPoints.end(), [](engine::SceneObject* p) { return p != nullptr; });
    if (!hasPoint) {
        engine::log::Warning("SLIMES :: spawn zone " + std::to_string(_zoneID) + " has no spawn point; it opens no portal");
        return false;
    }
    const auto* assets = _configs->Get<AssetsConfig>();
    if (!assets || assets->SlimePortal.empty()) {
        engine::log::Warning("SLIMES :: spawn zone " + std::to_string(_zoneID) + " has no portal template; it opens no portal");
        return false;
    }
    return true;
}

// Places the portal at a random spawn point and ignores data.Position; RebuildFromSave moves it to
// the saved place afterwards.
SlimePortal* SlimeSpawnZone::SpawnPortal(const MapPortalInfo& data, bool fancyAnim) {
    const auto* assets = _configs->Get<AssetsConfig>();
    auto tmpl = assets && !assets->SlimePortal.empty() ? GetRuntime().GetAssets().LoadTemplate("Templates", assets->SlimePortal) : nullptr;
    engine::SceneObject* object = tmpl ? &_pool->GetOrCreateObject(tmpl, true) : nullptr;
    SlimePortal* portal = object ? object->GetComponent<SlimePortal>() : nullptr;
    if (!portal) {
        // An object without the portal component goes back to the pool, or it would stay taken
        // with nothing tracking it.
        if (object) _pool->Store(object);
        engine::log::Warning("SLIMES :: the portal template makes no portal; spawn zone " + std::to_string(_zoneID) + " shows none");
        return nullptr;
    }
    object->SetActive(true);
    portal->SetInfo(data);
    std::vector<engine::SceneObject*> points;
    for (auto* p : _spawnPoints)
        if (p) points.push_back(p);
    glm::vec3 at = GetTransform().Position();
    if (!points.empty()) at = points[static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(points.size())))]->GetTransform().Position();
    auto& t = object->GetTransform();
    t.SetPosition(at);
    // A pooled object can come back with the pose of its earlier use, so rotation and scale are
    // reset before the show animation starts.
    t.SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    t.SetLocalScale({1.f, 1.f, 1.f});
    if (fancyAnim) TweenExtensions::DoShowFancy(t, kPortalShowTime, nullptr);
    _portals.push_back(portal);
    return portal;
}

// Returns the planned size at once, while the slimes appear over time. A group of 5 returns 5 even
// if some fail later; the model hears of those through GroupCutShort.
int SlimeSpawnZone::SpawnSlimeGroup() {
    if (_portals.empty()) return 0;
    SlimePortal* portal = _portals[static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(_portals.size())))];
    const int n = std::max(portal->GenerationInfo().UnitsCount, 0);
    // Drops the handles of finished groups, so the list does not grow with every group of a long
    // wave.
    std::erase_if(_groups, [this](const engine::RoutineHandle& h) { return !GetRuntime().Routines().IsRunning(h); });
    _groups.push_back(StartRoutine([this, portal, n]() { return SpawnGroupRoutine(portal, n); }));
    return n;
}

engine::Routine SlimeSpawnZone::SpawnGroupRoutine(SlimePortal* portal, int count) {
    // A copy: the group outlives a frame, the documents may be read again meanwhile.
    const SlimeGroupInfo* found = _model->GetGroupInfo(portal->GenerationInfo().GroupID);
    const std::optional<SlimeGroupInfo> recipe = found ? std::optional<SlimeGroupInfo>(*found) : std::nullopt;
    const bool tutorial = _tutorials && _tutorials->CurrentTutorialRunning() == eTutorials::T10_SlimesIntroduction;
    int i = 0;
    // A group cut short (its portal gone, the zone disabled) tells the model what never comes.
    struct CutShort {
        MapSlimesModel* model;
        int count;
        int& spawned;
        ~CutShort() {
            // Spawned refers to the loop's counter, so the value at the moment of leaving counts:
            // with 5 planned and 2 handled, 3 are reported. A group that ran to its end reports
            // nothing.
            if (spawned < count) model->GroupCutShort(count - spawned);
        }
    } guard{_model, count, i};
    // Checked again after each wait, since the portal can be hidden or dropped from _portals in
    // the meantime.
    while (i < count && portal->Object().ActiveInHierarchy() && std::find(_portals.begin(), _portals.end(), portal) != _portals.end()) {
        const eSlimeType type = recipe ? recipe->GetRandomUnitType(GetRuntime().GetRandom()) : eSlimeType::Regular;
        Unit* slime = SpawnSlime(*portal, type);
        // The index is still zero-based here, so the marker goes on the group's second slime.
        if (slime && tutorial && i == 1) AddTutorialMarkerOnSlime(*slime);
        // Counts failed slimes too: SpawnSlime has already reported them one by one, and the guard
        // must not report them again.
        ++i;
        const SlimeWaveInfo* w = _model->GetWaveInfo();
        // No wait follows the last slime, so the routine ends right after it.
        if (i < count) co_await engine::WaitSeconds{w ? w->NextUnitDelay : 0.f};
    }
}

// Gives an active unit with its kill subscription, but not yet placed, registered, initialised or
// in _slimes; SpawnSlime and RebuildFromSave each do that themselves.
Unit* SlimeSpawnZone::MakeSlimeUnit(eSlimeType type) {
    const auto* config = _configs->Get<SlimesConfig>();
    const std::string& path = config ? config->GetUnit(type) : std::string();
    auto tmpl = path.empty() ? nullptr : LoadByPath(GetRuntime(), path);
    engine::SceneObject* object = tmpl ? &_pool->GetOrCreateObject(tmpl, true) : nullptr;
    Unit* unit = object ? object->GetComponent<Unit>() : nullptr;
    if (!unit) {
        if (object) _pool->Store(object);
        engine::log::Warning("SLIMES :: slime type " + std::to_string(static_cast<int>(type)) + " has no unit template; the slime is skipped");
        return nullptr;
    }
    object->SetActive(true);
    // MapSlimeInfo::RefreshFromUnit casts UniqID back to the slime type, so a save would lose the
    // kind without this.
    unit->OverrideID(static_cast<std::int32_t>(type));
    _killTokens[unit] = unit->OnUnitKilled.Subscribe([this](Unit* killed) { OnSlimeKilled(killed); });
    return unit;
}

Unit* SlimeSpawnZone::SpawnSlime(SlimePortal& portal, eSlimeType type) {
    Unit* unit = MakeSlimeUnit(type);
    if (!unit) {
        _model->GroupCutShort(1);
        return nullptr;
    }
    // In a tutorial zone this fixed direction stands, so with a landing distance of 2 each slime
    // aims 2 units along x from the exit.
    glm::vec2 d{1.f, 0.f};
    if (!_isTutorialZone) {
        auto& random = GetRuntime().GetRandom();
        // A uniform point of the unit disc.
        const float angle = random.Range(0.f, 6.2831853f);
        // The square root keeps the density even over the area: a draw of 0.25 gives radius 0.5,
        // and that inner disc holds a quarter of the area.
        const float radius = std::sqrt(random.Range(0.f, 1.f));
        d = {std::cos(angle) * radius, std::sin(angle) * radius};
    }
    const glm::vec3 exit = portal.ExitPoint().GetTransform().Position();
    glm::vec3 landing = exit + glm::vec3(d.x, 0.f, d.y) * portal.LandDistance();
    // Moves the landing point onto the mesh; with no mesh point within the search radius the raw
    // point is kept.
    if (auto onMesh = engine::nav::NavWorld::Of(GetRuntime()).Mesh().NearestPoint(landing, kLandSearchRadius)) landing = *onMesh;

    auto& t = unit->Object().GetTransform();
    t.SetPosition(exit);
    _model->RegisterSlime(*unit, _zoneID);
    auto& tweens = GetRuntime().Tweens();
    // Clears tweens left on the pooled transform; it has to come before the scale and jump tweens,
    // or it would stop those as well.
    tweens.Kill(&t);
    t.SetLocalScale({0.f, 0.f, 0.f});
    tweens.Scale(t, 1.f, kJumpTime);
    tweens.Jump(t, landing, kJumpPower, 1, kJumpTime);
    unit->InitUnit();
    _slimes.push_back(unit);
    return unit;
}

// A slime's unit reports its death from its tree (the burst and the coins come first) or from
// the campfire it reached.
void SlimeSpawnZone::OnSlimeKilled(Unit* slime) {
    // Ignores a unit the zone no longer tracks, so a repeated report cannot unregister or store a
    // slime twice.
    if (std::find(_slimes.begin(), _slimes.end(), slime) == _slimes.end()) return;
    _killTokens.erase(slime);
    _model->UnregisterSlime(*slime);
    Release(*slime);
}

// Undoes what a life on the map left on the unit before it is pooled. A slime killed halfway
// through its jump is still partly scaled, hence the reset to 1. The model and the kill token are
// left to the callers.
void SlimeSpawnZone::Release(Unit& slime) {
    RemoveTutorialMarker(slime);
    GetRuntime().Tweens().Kill(&slime.Object().GetTransform());
    slime.Object().GetTransform().SetLocalScale({1.f, 1.f, 1.f});
    std::erase(_slimes, &slime);
    _pool->Store(&slime);
}

void SlimeSpawnZone::DestroyPortals() {
    auto& tweens = GetRuntime().Tweens();
    for (SlimePortal* portal : _portals) {
        auto& t = portal->Object().GetTransform();
        tweens.Kill(&t);
        // An inactive zone stores its portals at once; an active one plays the hide animation
        // first and stores each portal when that ends.
        if (!Object().ActiveInHierarchy()) {
            _pool->Store(portal);
            continue;
        }
        // The callback captures the pool and the portal instead of the zone, so it does not depend
        // on the zone when the animation ends.
        IPoolService* pool = _pool;
        TweenExtensions::DoHideFancy(t, kPortalHideTime, [pool, portal] { pool->Store(portal); });
    }
    // Cleared while portals may still be hiding, so no new group picks one and running groups stop
    // at their next check.
    _portals.clear();
}

void SlimeSpawnZone::DestroySlimes() {
    // Iterates over a copy, because Release erases from _slimes and would invalidate the loop's
    // iterators.
    const auto slimes = _slimes;
    // Tokens go first, so nothing that happens during the release comes back as a kill.
    _killTokens.clear();
    for (Unit* slime : slimes) Release(*slime);
    _slimes.clear();
}

void SlimeSpawnZone::AddTutorialMarkerOnSlime(Unit& slime) {
    if (_slimeTutorialMarker.empty()) return;
    auto tmpl = LoadByPath(GetRuntime(), _slimeTutorialMarker);
    engine::SceneObject* marker = tmpl ? engine::TemplateLoader::Instantiate(GetRuntime(), *tmpl, &slime.Object(), nullptr) : nullptr;
    if (!marker) return;
    // The pooled slime comes back for later waves: its marker goes when it leaves.
    TutorialMark& mark = _marks[&slime];
    mark.marker = marker;
    auto* tap = slime.Object().GetComponentInChildren<UnitTapSlime>(true);
    auto* handler = marker->GetComponentInChildren<TutorialButtonsHandler>(true);
    if (tap && handler && handler->Target()) mark.click = handler->Target()->OnClicked.Subscribe([tap] { tap->Clicked(); });
}

void SlimeSpawnZone::RemoveTutorialMarker(Unit& slime) {
    auto it = _marks.find(&slime);
    if (it == _marks.end()) return;
    // The click handler holds a raw pointer to the slime's tap component, so it is dropped before
    // the marker is destroyed and the slime pooled.
    it->second.click.Reset();
    if (it->second.marker) it->second.marker->Destroy();
    _marks.erase(it);
}

// Portals return only while an attack is active, but saved slimes return regardless of it, since
// they can outlive the spawning.
void SlimeSpawnZone::RebuildFromSave() {
    if (_model->IsAttackActive() && _model->HadPortalOnExit(_zoneID)) {
        for (const MapPortalInfo& entry : _model->GetSavedPortalData(_zoneID)) {
            SlimePortal* portal = SpawnPortal(entry, false);
            if (!portal) continue;
            portal->SetPosition(entry.Position.Vector());
            _model->RestorePortalFromSave(*this, *portal, entry.GenerationInfo);
        }
    }
    if (_model->HadSlimesOnExit(_zoneID)) {
        for (const MapSlimeInfo& entry : _model->GetSavedSlimesData(_zoneID)) {
            if (!EnumInfo<eSlimeType>::IsMember(entry.UnitType)) {
                engine::log::Warning("SLIMES :: a saved slime of unknown type " + std::to_string(static_cast<int>(entry.UnitType)) +
                                     " is skipped");
                continue;
            }
            Unit* unit = MakeSlimeUnit(entry.UnitType);
            if (!unit) continue;
            // One saved in the middle of its jump out of the portal stands on the ground under it.
            glm::vec3 at = entry.Position.Vector();
            if (auto ground = engine::nav::NavWorld::Of(GetRuntime()).Mesh().NearestPoint(at, kLandSearchRadius)) at = *ground;
            unit->Object().GetTransform().SetPosition(at);
            _model->RegisterSlime(*unit, _zoneID);
            unit->InitUnit();
            auto& stats = *unit->Controllers().Stats;
            UnitStat hp = stats.GetStat(eUnitStats::Health);
            // A saved health that is not finite becomes full health, as clamp would let NaN
            // through. Otherwise it is held in range: 150 with a maximum of 100 gives 100, and -5
            // gives 0.
            hp.Current = std::clamp(std::isfinite(entry.Health) ? entry.Health : hp.Max, 0.f, hp.Max);
            stats.OverrideStat(eUnitStats::Health, hp);
            _slimes.push_back(unit);
        }
    }
}

}  // namespace campfire
