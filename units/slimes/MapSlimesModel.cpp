/*
 * Runs the slime waves: it starts a wave, sends its groups through portals, counts the slimes
 * left, and times the cooldown between waves and the campfire's freeze. Nearly all progress lives
 * in the save record, and ModelTick moves its timers each frame. StartSlimeAttack draws the whole
 * wave in advance, TryTriggerNextGroup releases it in volleys, and TryFinishSlimeAttack moves on
 * to the next wave. After a load, spawn zones register and take back their saved portals and
 * slimes, and then ReconcileSlimesLeft corrects the count.
 */
#include "units/slimes/MapSlimesModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/utils/ListExtensions.h"
#include "core/analytics/AnalyticsModel.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "units/slimes/SlimePortal.h"
#include "units/slimes/SlimeSpawnZone.h"
#include "units/slimes/SlimesAttackFinishSignal.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/objectives/MapObjectivesModel.h"

namespace campfire {

namespace {
constexpr float kFirstVolleyDelay = 0.5f;
constexpr float kTutorialFirstVolleyDelay = 1.0f;
// Added after the last slime of the last volley, so the wave cannot end while that volley is still
// coming out.
constexpr float kLastVolleyTail = 0.5f;
// The least a slime adds to the freeze in seconds, before the cap at the campfire level's longest
// freeze.
constexpr float kMinimumFreeze = 10.f;
constexpr float kDefaultRewardMultiplier = 0.1f;
// A wave whose groups have no portal left to come out of drops them after this long.
constexpr float kNoPortalGrace = 1.f;
// Portals open in this zone during the tutorial; ordinary waves pass it over.
constexpr int kTutorialZone = 1;

std::string WaveText(int wave) { return "wave " + std::to_string(wave); }
}  // namespace

MapSlimesModel::MapSlimesModel(engine::di::Injector& injector)
    : ASavableModel(injector), _random(injector.Get<CoroutineProviderService>().GetRuntime().GetRandom()) {
    auto& configs = injector.Get<LocalConfigsService>();
    _jsonCommon = configs.GetConfigFirstItem<MapDataSlimesCommonJson>(1);
    _jsonGeneration = configs.GetConfigFirstItem<MapDataSlimesGenerationJson>(1);
    // The configs must be read by now: CheckRanges takes its limits from them.
    SavesLoad();
    CheckRanges();
    _updates = &injector.Get<GameUpdateProviderService>();
    _facilities = &injector.Get<MapFacilitiesModel>();
    _objectives = &injector.Get<MapObjectivesModel>();
    _tutorials = injector.TryGet<ITutorialProgress>();  // bound by the tutorials, above units; none: no tutorial runs
    _analytics = &injector.Get<AnalyticsModel>();
    _finishSignal = &injector.Get<SlimesAttackFinishSignal>();
    BuildUnitStats();
    // A wave loaded half way has a saved count that may not match what can still come; ModelTick
    // recounts it once zones have registered.
    _reconcilePending = SaveData->Attack.AttackActive;
    ReadCampfireLevel();
    // Subscribed after the first read, so the stored level follows later upgrades of the campfire.
    _campfireLevelup = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) {
        if (type == eFacilityType::CampFire) ReadCampfireLevel();
    });
    // Last, as a tick uses the services and the level set above.
    _tick = _updates->EveryFrame([this](float dt) { ModelTick(dt); });
}

MapSlimesModel::~MapSlimesModel() = default;

namespace {
// No island is 10 km across: anything beyond is a damaged number, not a place.
constexpr float kFarthestPosition = 10000.f;
// Ten years of play without a pause bound the waves one could have beaten.
constexpr double kLongestPlay = 10.0 * 365 * 24 * 3600;
}  // namespace

// Waves count from 1 and every timer is finite and not negative, no longer than the longest
// configured cooldown between waves or the wave's planned spawning time, and a freeze
// no longer than the longest configured one; counters are not negative and no larger than the
// wave's recipe can make them; live slimes and portals stand on the map. Run whatever the
// record's "fresh" flag says: a record made here holds only first values, which pass.
void MapSlimesModel::CheckRanges() {
    SaveRangeCheck check("MapSlimesModelSave");
    // A wave comes at most once a shortest cooldown.
    double shortest = 0.0;
    // The smallest finite cooldown above 0; a result of 0 means that none is configured.
    for (const auto& w : _jsonGeneration.Wave)
        if (std::isfinite(w.Cooldown) && w.Cooldown > 0.f && (shortest == 0.0 || w.Cooldown < shortest)) shortest = w.Cooldown;
    // With a shortest cooldown of 3600 seconds, ten years hold 87600 waves, so the limit is 87601.
    // Without a cooldown the limit stays one below the integer's top, which leaves room for the
    // step to the next wave.
    const std::int64_t lastWave =
        shortest > 0.0 ? static_cast<std::int64_t>(kLongestPlay / shortest) + 1 : std::numeric_limits<std::int32_t>::max() - 1;
    // Checked before the recipe is fetched, because GetWaveInfo picks the recipe by this number.
    check.Within("idx", SaveData->WaveIdx, 1, lastWave);
    auto& a = SaveData->Attack;
    // The wave's recipe: its groups, its portals and the largest group it can draw.
    const SlimeWaveInfo* wave = GetWaveInfo();
    std::int64_t groupsTop = std::numeric_limits<std::int32_t>::max();
    std::int64_t portalsTop = std::numeric_limits<std::int32_t>::max();
    std::int64_t largestGroup = 0;
    if (wave) {
        // A negative configured count stands for no groups, as it does in StartSlimeAttack.
        groupsTop = std::max(wave->GroupsCount, 0);
        portalsTop = std::max({wave->Portals.Min, wave->Portals.Max, 1});
        for (const std::int32_t id : wave->AvailableGroups)
            if (const SlimeGroupInfo* g = GetGroupInfo(id)) largestGroup = std::max<std::int64_t>({largestGroup, g->UnitsCount.Min, g->UnitsCount.Max});
    }
    auto& t = SaveData->Timings;
    // Between waves a timer is set to a wave's cooldown; during one to the wave's planned spawning
    // time, or to the last volley's tail.
    double longestTimer = shortest > 0.0 ? 0.0 : 365.0 * 24 * 3600;
    for (const auto& w : _jsonGeneration.Wave)
        if (std::isfinite(w.Cooldown)) longestTimer = std::max<double>(longestTimer, w.Cooldown);
    if (wave) {
        // Both counts are capped near a million before they are narrowed to int, so a huge
        // configured value cannot wrap round.
        const int groups = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(groupsTop, 1), 1 << 20));
        const int largest = static_cast<int>(std::min<std::int64_t>(largestGroup, 1 << 20));
        // An upper bound for any way the wave was started: it takes the longer of the two first
        // delays and counts each group as its own volley, as if there were one portal.
        const double planned = PlannedSpawnTime(std::max(kFirstVolleyDelay, kTutorialFirstVolleyDelay), std::max(wave->NextUnitDelay, 0.f),
                                                largest, std::max(wave->NextGroupDelay, 0.f), groups);
        const double tail = std::max(wave->NextUnitDelay, 0.f) * std::max(largest - 1, 0) + kLastVolleyTail;
        // If the delays overflow to infinity or are not numbers, a year serves as the limit, so
        // the check still has a finite bound.
        longestTimer = std::isfinite(planned) && std::isfinite(tail) ? std::max({longestTimer, planned, tail}) : 365.0 * 24 * 3600;
    }
    check.Time("timer", t.Timer, longestTimer);
    check.Time("total", t.TimeTotal, longestTimer);
    // A freeze adds up to the campfire level's configured freeze.
    double longestFreeze = _jsonCommon.Campfire.empty() ? kDefaultFreezeTime : 0.0;
    for (const auto& c : _jsonCommon.Campfire)
        if (std::isfinite(c.FreezeTime)) longestFreeze = std::max<double>(longestFreeze, c.FreezeTime);
    check.Time("debuff", t.CampfireDebuffTimer, longestFreeze);
    // Only a value that is not finite is checked: ticking leaves this delay slightly below 0, and
    // the next volley makes use of that remainder.
    if (!std::isfinite(t.GroupDelay)) check.Time("group", t.GroupDelay);
    check.Within("toSpawn", a.GroupsToSpawn, 0, groupsTop);
    // Three groups of at most 5 slimes allow a total of 0 to 15. The product is formed in 64 bits,
    // so large counts do not overflow.
    check.Within("total", a.SlimesTotal, 0, wave ? groupsTop * largestGroup : std::numeric_limits<std::int32_t>::max());
    // After the total, whose checked value is the limit here.
    check.Within("left", a.SlimesLeft, 0, std::max(a.SlimesTotal, 0));
    // A place on the map: finite, and nowhere near the float's ends (no island is 10 km across).
    const auto onTheMap = [](const PositionXYZ& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::abs(p.x) <= kFarthestPosition &&
               std::abs(p.y) <= kFarthestPosition && std::abs(p.z) <= kFarthestPosition;
    };
    // A slime off the map is left out, while a portal further down keeps its entry and only has
    // its position reset.
    std::erase_if(a.Slimes, [&](const MapSlimeInfo& s) {
        if (onTheMap(s.Position)) return false;
        check.LeftOut("slimes.pos", SaveRangeCheck::Text(s.Position.x) + "," + SaveRangeCheck::Text(s.Position.y) + "," +
                                        SaveRangeCheck::Text(s.Position.z));
        return true;
    });
    // No more live slimes than the wave has left to beat, nor more dead ones than it sends: the
    // rest are copies.
    const std::size_t entries = a.Slimes.size();
    std::int64_t live = 0, dead = 0;
    std::erase_if(a.Slimes, [&](const MapSlimeInfo& s) {
        // Each entry is counted before it is compared: with SlimesLeft at 4, the fifth validated
        // entry makes 5 > 4 and is removed.
        return s.Validated ? ++live > a.SlimesLeft : ++dead > a.SlimesTotal;
    });
    if (a.Slimes.size() != entries) check.Fix("slimes", std::to_string(entries) + " entries", std::to_string(a.Slimes.size()));
    // A portal sends a configured group of at most that group's largest count.
    if (!_jsonGeneration.Groups.empty()) std::erase_if(a.Portals, [&](const MapPortalInfo& p) {
        if (GetGroupInfo(p.GenerationInfo.GroupID)) return false;
        check.LeftOut("gen.id", std::to_string(p.GenerationInfo.GroupID));
        return true;
    });
    if (a.Portals.size() > static_cast<std::size_t>(portalsTop)) {
        check.Fix("portals", std::to_string(a.Portals.size()) + " entries", std::to_string(portalsTop));
        // Cut only after portals with unknown groups are gone, so those do not take the place of
        // usable ones.
        a.Portals.resize(static_cast<std::size_t>(portalsTop));
    }
    for (auto& p : a.Portals) {
        const SlimeGroupInfo* group = GetGroupInfo(p.GenerationInfo.GroupID);
        check.Within("count", p.GenerationInfo.UnitsCount, 0,
                     group ? std::max(group->UnitsCount.Min, group->UnitsCount.Max) : std::numeric_limits<std::int32_t>::max());
        if (!onTheMap(p.Position)) {
            check.Fix("portals.pos", SaveRangeCheck::Text(p.Position.x), "0");
            p.Position = PositionXYZ();
        }
    }
    for (auto& s : a.Slimes) check.Amount("hp", s.Health);
    if (check.Report()) SavesUpdate();
}

// The save record is not checked or redrawn here: a running wave keeps its portals and totals,
// while delays read later come from the new recipe.
void MapSlimesModel::ApplyConfigs(MapDataSlimesCommonJson common, MapDataSlimesGenerationJson generation) {
    _jsonCommon = std::move(common);
    _jsonGeneration = std::move(generation);
    BuildUnitStats();
    OnSlimesStateChanged.Raise();
}

// Evaluates each unit's formulas once, at 1, so lookups need no formula work. Records that share a
// type are merged, and for the same stat the later one wins.
void MapSlimesModel::BuildUnitStats() {
    _unitStats.clear();
    for (const auto& u : _jsonGeneration.Units) {
        auto& stats = _unitStats[u.Type];
        for (const auto& [stat, formula] : u.Formulas) stats[stat] = static_cast<float>(formula.GetValue(1));
    }
}

void MapSlimesModel::ReadCampfireLevel() {
    _campfireLevel = _facilities->GetFacilityLevel(eFacilityType::CampFire);
    // Raised on each read, so listeners must cope with a level that has not changed.
    OnSlimesStateChanged.Raise();
}

bool MapSlimesModel::SlimesTutorialRunning() const {
    return _tutorials && _tutorials->CurrentTutorialRunning() == eTutorials::T10_SlimesIntroduction;
}

bool MapSlimesModel::CanClaimSlimesRewrad() const {
    const int wave = SaveData->WaveIdx;
    // WaveIdx is the wave to come, so WaveIdx - 1 waves are beaten. If kRewardWave were 5, a
    // reward would be open at WaveIdx 6 and 11. The test for 2 keeps out the first wave, where 0
    // beaten waves would also divide evenly.
    return wave >= 2 && (wave - 1) % kRewardWave == 0 && !SaveData->ClaimedReward;
}

float MapSlimesModel::DebuffTimeMax() const {
    const CampfireSlimeInfo* info = GetCampfireInfo();
    return info ? info->FreezeTime : kDefaultFreezeTime;
}

// ---- lookups ----------------------------------------------------------------------------------

const SlimeWaveInfo* MapSlimesModel::GetWaveInfo(int waveIdx) const {
    // -1 asks for the saved wave. The records must be sorted by StartFromWave, since the loop
    // stops at the first that starts later: with starts 1, 5 and 10, wave 7 gets the record of 5.
    // A wave before the first start gets the first record, and the result is null only when there
    // are no records.
    const int wave = waveIdx == -1 ? SaveData->WaveIdx : waveIdx;
    const auto& waves = _jsonGeneration.Wave;
    const SlimeWaveInfo* found = waves.empty() ? nullptr : &waves.front();
    for (const auto& w : waves) {
        if (w.StartFromWave > wave) break;
        found = &w;
    }
    return found;
}

// Returns null for an unknown id; when ids repeat, the last record wins.
const SlimeGroupInfo* MapSlimesModel::GetGroupInfo(int groupID) const {
    const SlimeGroupInfo* found = nullptr;
    for (const auto& g : _jsonGeneration.Groups)
        if (g.ID == groupID) found = &g;
    return found;
}

const CampfireSlimeInfo* MapSlimesModel::GetCampfireInfo(int campfireLevel) const {
    // Sorted by level like the waves, but a level below the first record gives null, and
    // DebuffTimeMax then uses the default freeze.
    const int level = campfireLevel == -1 ? _campfireLevel : campfireLevel;
    const CampfireSlimeInfo* found = nullptr;
    for (const auto& c : _jsonCommon.Campfire) {
        if (c.Level > level) break;
        found = &c;
    }
    return found;
}

float MapSlimesModel::GetCooldownTime() const {
    const SlimeWaveInfo* w = GetWaveInfo(_campfireLevel);
    // A cooldown that is negative or not finite counts as 0, so it never reaches the timers.
    return w && std::isfinite(w->Cooldown) ? std::max(w->Cooldown, 0.f) : 0.f;
}

const std::map<eUnitStats, float>& MapSlimesModel::GetStatsFor(eSlimeType type) const {
    // Static, so the returned reference stays valid for an unknown type. A reference to a known
    // type's stats ends when ApplyConfigs rebuilds the map.
    static const std::map<eUnitStats, float> none;
    auto it = _unitStats.find(type);
    return it == _unitStats.end() ? none : it->second;
}

float MapSlimesModel::GetRewardMultiplier(eSlimeType type) const {
    const auto& stats = GetStatsFor(type);
    auto it = stats.find(eUnitStats::Reward);
    return it == stats.end() ? kDefaultRewardMultiplier : it->second;
}

// An estimate made before the first slime appears; the last volley replaces the timer with its own
// tail. With a first delay of 0.5, 1 second between units, a largest group of 3, 10 seconds
// between groups and 2 volleys it gives 0.5 + 1 * 2 * 3 + 10 = 16.5. CheckRanges bounds saved
// timers with the same formula, so the two must change together.
float MapSlimesModel::PlannedSpawnTime(float firstDelay, float nextUnitDelay, int largestGroup, float nextGroupDelay, int volleys) {
    const float m = static_cast<float>(largestGroup);
    return firstDelay + nextUnitDelay * (m - 1.f) * m + nextGroupDelay * static_cast<float>(volleys - 1);
}

// ---- a wave -----------------------------------------------------------------------------------

void MapSlimesModel::StartSlimeAttack() {
    auto& attack = SaveData->Attack;
    // A running wave is left alone; a second call does not restart it.
    if (attack.AttackActive) return;
    const SlimeWaveInfo* w = GetWaveInfo();
    if (!w) {
        engine::log::Warning("SLIMES :: no wave record in MapSlimesGeneration_1; " + WaveText(SaveData->WaveIdx) + " is not started");
        return;
    }
    // Group ids without a record would make portals that send nothing: they are left out.
    std::vector<std::int32_t> groups;
    for (std::int32_t id : w->AvailableGroups) {
        if (GetGroupInfo(id)) {
            groups.push_back(id);
        } else {
            engine::log::Warning("SLIMES :: " + WaveText(SaveData->WaveIdx) + " names group " + std::to_string(id) +
                                 ", which has no record; it is left out");
        }
    }
    if (groups.empty()) {
        engine::log::Warning("SLIMES :: " + WaveText(SaveData->WaveIdx) + " has no group to send; it is not started");
        return;
    }
    const int wanted = w->Portals.GetValue(_random);
    const bool tutorial = SlimesTutorialRunning();

    // Portals: the zones are chosen before anything changes, so a refused wave leaves no trace.
    std::vector<SlimeSpawnZone*> chosen;
    if (tutorial) {
        // The tutorial opens one portal at most and skips both the drawn number and the unlock
        // test.
        for (SlimeSpawnZone* z : _zonesActive)
            if (z->ZoneID() == kTutorialZone && z->CanOpenPortal()) {
                chosen.push_back(z);
                break;
            }
    } else {
        // A copy is shuffled, so the registration order of the zones is kept.
        std::vector<SlimeSpawnZone*> zones = _zonesActive;
        ListExtensions::exShuffle(_random, zones);
        for (SlimeSpawnZone* z : zones) {
            // Zones may run out before the wanted number is reached; the wave then starts with
            // fewer portals, and one is enough.
            if (static_cast<int>(chosen.size()) >= wanted) break;
            if (z->ZoneID() == kTutorialZone) continue;
            if (!_objectives->IsZoneUnlocked(z->ZoneID())) continue;
            if (!z->CanOpenPortal()) continue;
            chosen.push_back(z);
        }
    }
    if (chosen.empty()) {
        engine::log::Warning("SLIMES :: " + WaveText(SaveData->WaveIdx) + " gets no portal (" + std::to_string(wanted) +
                             " wanted, " + std::to_string(_zonesActive.size()) + " zones on the map); it is not started");
        return;
    }

    attack.AttackActive = true;
    // The number of groups in the whole wave, shared among the portals, not a number for each
    // portal.
    attack.GroupsToSpawn = std::max(w->GroupsCount, 0);
    attack.Portals.clear();
    _zonesWithPortals.clear();
    for (SlimeSpawnZone* z : chosen) {
        MapPortalInfo info;
        info.ZoneID = z->ZoneID();
        attack.Portals.push_back(info);
        // Added in the same order as the saved entries: the spawn loop below pairs the two lists
        // by index.
        _zonesWithPortals.push_back(z);
    }

    // Group recipes: drawn without repeats until the pool runs dry, then from a fresh shuffle.
    std::vector<std::int32_t> pool = groups;
    ListExtensions::exShuffle(_random, pool);
    for (auto& entry : attack.Portals) {
        // With two groups and three portals, the first two portals get different groups and the
        // third draws from a new shuffle.
        if (pool.empty()) {
            pool = groups;
            ListExtensions::exShuffle(_random, pool);
        }
        const std::int32_t id = pool.front();
        pool.erase(pool.begin());
        entry.GenerationInfo.GroupID = id;
        // The lookup cannot be null here, because ids without a record were filtered out above.
        entry.GenerationInfo.UnitsCount = std::max(GetGroupInfo(id)->UnitsCount.GetValue(_random), 0);
    }
    for (std::size_t i = 0; i < attack.Portals.size(); ++i) {
        // The group must be drawn before this call, as the portal is spawned from the finished
        // entry. The position is known only afterwards and is then copied into the save.
        SlimePortal* portal = _zonesWithPortals[i]->SpawnPortal(attack.Portals[i], true);
        if (portal) attack.Portals[i].Position = PositionXYZ(portal->Position());
    }

    // Totals: group g comes out of portal g mod P.
    const int portals = static_cast<int>(attack.Portals.size());
    int total = 0;
    int largest = 0;
    // With two portals sending 3 and 5 slimes and five groups, portal 0 sends groups 0, 2 and 4
    // and portal 1 sends 1 and 3: 9 + 10 = 19. At least one portal was chosen, so the remainder is
    // defined.
    for (int g = 0; g < attack.GroupsToSpawn; ++g) total += attack.Portals[static_cast<std::size_t>(g % portals)].GenerationInfo.UnitsCount;
    for (const auto& p : attack.Portals) largest = std::max(largest, p.GenerationInfo.UnitsCount);
    attack.SlimesTotal = total;
    attack.SlimesLeft = total;
    // Entries without a unit are left from before and would otherwise be handed to a zone as
    // slimes of this wave.
    attack.Slimes.erase(std::remove_if(attack.Slimes.begin(), attack.Slimes.end(), [](const MapSlimeInfo& s) { return !s.UnitReference; }),
                        attack.Slimes.end());

    const float first = tutorial ? kTutorialFirstVolleyDelay : kFirstVolleyDelay;
    // Rounded up: five groups over two portals take three volleys. A wave without groups is timed
    // as one volley.
    const int volleys = (attack.GroupsToSpawn + portals - 1) / portals;
    auto& t = SaveData->Timings;
    t.GroupDelay = first;
    t.Timer = t.TimeTotal = PlannedSpawnTime(first, w->NextUnitDelay, largest, w->NextGroupDelay, std::max(volleys, 1));
    _noPortalTime = 0.f;
    _warnedNoPortal = false;
    // The totals were just computed, so a recount left over from a load is no longer needed.
    _reconcilePending = false;
    OnSlimesStateChanged.Raise();
    SavesUpdate();
}

void MapSlimesModel::ModelTick(float dt) {
    auto& attack = SaveData->Attack;
    // Before the readiness test, so a loaded count is corrected even while the feature is not
    // ready and its timers stand still.
    if (attack.AttackActive && _reconcilePending && !_zonesActive.empty()) ReconcileSlimesLeft();
    if (!FeatureReady()) return;
    // A negative or non-finite frame time counts as 0; one such value would otherwise spoil each
    // timer in the save.
    dt = std::isfinite(dt) ? std::max(dt, 0.f) : 0.f;
    auto& t = SaveData->Timings;
    if (attack.AttackActive) {
        // GroupDelay paces the volleys while Timer measures the wave as a whole; both run down
        // side by side.
        if (t.GroupDelay <= 0.f) {
            TryTriggerNextGroup(dt);
        } else {
            t.GroupDelay -= dt;
        }
        if (t.Timer <= 0.f) {
            t.Timer = 0.f;
            // The wave ends when its timer and the group delay have run out, no group is due and
            // no slime is left. Until then this is tested again each tick.
            if (t.GroupDelay <= 0.f && attack.GroupsToSpawn <= 0 && !HasSlimesLeft()) {
                // Sets Timer to the cooldown, so from the next tick on the branch for the time
                // between waves counts it down.
                TryFinishSlimeAttack();
                HidePortals();
            }
            // The saved portals go once both timers are out, even if slimes still live, so
            // HadPortalOnExit no longer reports them after a restart.
            if (t.GroupDelay <= 0.f) attack.Portals.clear();
        } else {
            t.Timer -= dt;
        }
    } else if (t.Timer > 0.f) {
        // The cooldown stops at 0 and waits there; the tick does not start the next wave itself.
        t.Timer -= dt;
        if (t.Timer <= 0.f) t.Timer = 0.f;
    }
    // The freeze runs down during a wave and between waves alike, and its end is announced once,
    // on the tick that reaches 0.
    if (t.CampfireDebuffTimer > 0.f) {
        t.CampfireDebuffTimer -= dt;
        if (t.CampfireDebuffTimer <= 0.f) {
            t.CampfireDebuffTimer = 0.f;
            OnDebuffStatusChanged.Raise();
        }
    }
}

void MapSlimesModel::TryTriggerNextGroup(float dt) {
    auto& attack = SaveData->Attack;
    // All groups are out: the portals stay as they are while the wave waits for its slimes.
    if (attack.GroupsToSpawn <= 0) return;
    if (_zonesWithPortals.empty()) {
        // Groups are due but no portal is left to send them (the map lost its zones): they are
        // dropped, so that the wave ends once its live slimes are gone.
        if (_zonesActive.empty()) return;
        // Time counts only while zones are registered and none has a portal, which gives a zone
        // that loads late the chance to restore its own.
        _noPortalTime += dt;
        if (_noPortalTime < kNoPortalGrace) return;
        if (!_warnedNoPortal)
            engine::log::Warning("SLIMES :: " + WaveText(SaveData->WaveIdx) + " has " + std::to_string(attack.GroupsToSpawn) +
                                 " groups due and no portal left; they are dropped");
        _warnedNoPortal = true;
        attack.GroupsToSpawn = 0;
        // The dropped groups were part of SlimesLeft; without the recount the wave would wait for
        // slimes that never come.
        ReconcileSlimesLeft();
        return;
    }
    const SlimeWaveInfo* w = GetWaveInfo();
    int largest = 0;
    for (SlimeSpawnZone* zone : _zonesWithPortals) {
        // The last volley may not reach each portal: five groups over two portals go out as 2, 2
        // and 1.
        if (attack.GroupsToSpawn <= 0) break;
        largest = std::max(largest, zone->SpawnSlimeGroup());
        attack.GroupsToSpawn -= 1;
    }
    const float unitDelay = w ? w->NextUnitDelay : 0.f;
    // The time from the first to the last slime of the largest group: 5 slimes at 0.5 seconds
    // apart take 2 seconds.
    const float x = unitDelay * static_cast<float>(std::max(largest - 1, 0));
    auto& t = SaveData->Timings;
    if (attack.GroupsToSpawn <= 0) {
        // Both timers get the same value, so they run out together after the last slime: 2 seconds
        // of spawning end at 2.5.
        t.GroupDelay = t.Timer = x + kLastVolleyTail;
    } else {
        // Added to the old value, which is 0 or just below it, so lateness does not pile up: -0.02
        // with 2 seconds of spawning and a 10 second pause gives 11.98.
        t.GroupDelay += x + (w ? w->NextGroupDelay : 0.f);
    }
}

// Tests nothing itself: ModelTick calls it once its conditions for the end hold.
void MapSlimesModel::TryFinishSlimeAttack() {
    auto& attack = SaveData->Attack;
    attack.AttackActive = false;
    // Opens the claim for the wave just beaten. Since the claim depends on the current WaveIdx, a
    // reward not yet taken is no longer on offer once the next wave is beaten.
    SaveData->ClaimedReward = false;
    SaveData->WaveIdx += 1;
    auto& t = SaveData->Timings;
    t.Timer = t.TimeTotal = GetCooldownTime();
    t.GroupDelay = 0.f;
    attack.SlimesLeft = 0;
    OnSlimesStateChanged.Raise();
    // Sent after the record has moved on, so a listener already sees the new wave number and the
    // cooldown.
    _finishSignal->Dispatch();
    // WaveIdx has been raised by now; minus 1 gives the wave that was finished.
    _analytics->TrackSlimesWaveComplete(SaveData->WaveIdx - 1);
    SavesUpdate();
}

void MapSlimesModel::HidePortals() {
    // The zones remove their portals before the list is cleared, as the list is how they are
    // found.
    for (SlimeSpawnZone* zone : _zonesWithPortals) zone->DestroyPortals();
    _zonesWithPortals.clear();
}

// What can still come: the live slimes and the groups not yet sent, over the portals in order.
void MapSlimesModel::ReconcileSlimesLeft() {
    auto& attack = SaveData->Attack;
    // Not before every zone on the map has taken back its saved slimes.
    for (const auto& s : attack.Slimes)
        if (!s.UnitReference && !s.Detached)
            for (SlimeSpawnZone* z : _zonesActive)
                if (z->ZoneID() == s.ZoneID) return;
    // The early return above leaves the flag set, so ModelTick tries again next frame until the
    // zones have taken their slimes.
    _reconcilePending = false;
    // The groups go round the portals in order: whole rounds, then the first few portals again.
    // Counted in 64 bits and without a step per group, as a save may hold any count.
    std::int64_t pending = 0;
    const auto portals = static_cast<std::int64_t>(attack.Portals.size());
    if (portals > 0 && attack.GroupsToSpawn > 0) {
        // Seven groups over portals of 2, 3 and 4 slimes make 2 whole rounds of 9 and one more
        // group from the first portal: 18 + 2 = 20. This matches how StartSlimeAttack adds up the
        // total.
        const std::int64_t rounds = attack.GroupsToSpawn / portals;
        const std::int64_t rest = attack.GroupsToSpawn % portals;
        std::int64_t perRound = 0, restUnits = 0;
        for (std::int64_t p = 0; p < portals; ++p) {
            const std::int64_t units = std::max(0, attack.Portals[static_cast<std::size_t>(p)].GenerationInfo.UnitsCount);
            perRound += units;
            if (p < rest) restUnits += units;
        }
        pending = rounds * perRound + restUnits;
    }
    const std::int64_t possible = std::min<std::int64_t>(ActiveSlimes() + pending, std::numeric_limits<int>::max());
    // The count is only lowered. A smaller saved count stands, and one that is too high would keep
    // the wave from ending.
    if (attack.SlimesLeft > possible) {
        attack.SlimesLeft = static_cast<int>(possible);
        OnCountChanged.Raise();
    }
}

bool MapSlimesModel::TryClaimRewradForSlimes() {
    if (!CanClaimSlimesRewrad()) return false;
    // Set before the event, so a listener that asks again finds the reward taken. The caller hands
    // out the reward itself when this returns true.
    SaveData->ClaimedReward = true;
    OnSlimesStateChanged.Raise();
    SavesUpdate();
    return true;
}

void MapSlimesModel::TrySkipCooldownTime(float timeToSkip) {
    auto& t = SaveData->Timings;
    if (IsAttackActive() || t.Timer <= 0.f || !std::isfinite(timeToSkip)) return;
    t.Timer -= timeToSkip;
    // A small rest is left instead of 0, so the cooldown still runs out in ModelTick and not
    // inside this call.
    if (t.Timer <= 0.f) t.Timer = kSkippedCooldownLeft;
    SavesUpdate();
}

void MapSlimesModel::OfflineTick(float delta) {
    auto& t = SaveData->Timings;
    // Time away shortens only the cooldown: a running wave and the campfire's freeze are not
    // touched here.
    if (IsAttackActive() || t.Timer <= 0.f || !std::isfinite(delta) || delta <= 0.f) return;
    t.Timer -= delta;
    if (t.Timer <= 0.f) t.Timer = kEndOnNextTick;
}

// ---- zones and slimes -------------------------------------------------------------------------

void MapSlimesModel::RegisterSpawnZone(SlimeSpawnZone& zone) {
    // Registering a zone twice adds it once, but the event is raised both times.
    if (std::find(_zonesActive.begin(), _zonesActive.end(), &zone) == _zonesActive.end()) _zonesActive.push_back(&zone);
    OnCountChanged.Raise();
}

void MapSlimesModel::UnregisterSpawnZone(SlimeSpawnZone& zone) {
    // Removed from both lists, as they hold plain pointers to the zone. Its saved portals and
    // slimes stay in the record for the next time it registers.
    std::erase(_zonesActive, &zone);
    std::erase(_zonesWithPortals, &zone);
    OnCountChanged.Raise();
}

// SlimesLeft is not raised: StartSlimeAttack has already counted each slime the wave will send.
void MapSlimesModel::RegisterSlime(Unit& unit, int zoneID) {
    _slimesActive.push_back(&unit);
    MapSlimeInfo info;
    info.UnitReference = &unit;
    info.ZoneID = zoneID;
    SaveData->Attack.Slimes.push_back(info);
    // A slime that leaves with its scene (the map unloads) keeps its entry for the next start.
    _slimeGone[&unit] = unit.OnUnitDestroyed.Subscribe([this](Unit* gone) { DetachSlime(*gone); });
    OnCountChanged.Raise();
}

void MapSlimesModel::UnregisterSlime(Unit& unit) {
    auto& attack = SaveData->Attack;
    // The slime is beaten, so the count drops, in contrast to DetachSlime, which keeps the slime
    // for later.
    if (attack.SlimesLeft > 0) attack.SlimesLeft -= 1;
    auto it = std::find_if(attack.Slimes.begin(), attack.Slimes.end(), [&](const MapSlimeInfo& s) { return s.UnitReference == &unit; });
    if (it != attack.Slimes.end()) attack.Slimes.erase(it);
    std::erase(_slimesActive, &unit);
    // Ends the subscription, so the later destruction of the unit does not reach DetachSlime.
    _slimeGone.erase(&unit);
    OnCountChanged.Raise();
}

void MapSlimesModel::DetachSlime(Unit& unit) {
    for (auto& s : SaveData->Attack.Slimes)
        if (s.UnitReference == &unit) {
            // Must come before the reference is cleared, since the entry takes its last state from
            // the unit. SlimesLeft is unchanged, because the slime still has to be beaten.
            s.RefreshFromUnit();
            s.UnitReference = nullptr;
            // Tells ReconcileSlimesLeft not to wait for this entry, although it has no unit.
            s.Detached = true;
        }
    std::erase(_slimesActive, &unit);
    _slimeGone.erase(&unit);
    OnCountChanged.Raise();
}

// Takes slimes that will not come out after all off the count, which stops at 0.
void MapSlimesModel::GroupCutShort(int missing) {
    if (missing <= 0) return;
    auto& attack = SaveData->Attack;
    attack.SlimesLeft = std::max(attack.SlimesLeft - missing, 0);
    OnCountChanged.Raise();
}

bool MapSlimesModel::HadPortalOnExit(int zoneID) const {
    const auto& p = SaveData->Attack.Portals;
    return std::any_of(p.begin(), p.end(), [&](const MapPortalInfo& e) { return e.ZoneID == zoneID; });
}

bool MapSlimesModel::HadSlimesOnExit(int zoneID) const {
    const auto& s = SaveData->Attack.Slimes;
    // Entries with a unit belong to slimes now on the map and do not count as saved.
    return std::any_of(s.begin(), s.end(), [&](const MapSlimeInfo& e) { return e.ZoneID == zoneID && !e.UnitReference; });
}

std::vector<MapPortalInfo> MapSlimesModel::GetSavedPortalData(int zoneID) {
    std::vector<MapPortalInfo> out;
    auto& p = SaveData->Attack.Portals;
    for (const auto& e : p)
        if (e.ZoneID == zoneID && e.Validated) out.push_back(e);
    // Moved out and not copied: RestorePortalFromSave adds a new entry for each portal, and an old
    // one left behind would count its groups twice.
    std::erase_if(p, [&](const MapPortalInfo& e) { return e.ZoneID == zoneID && e.Validated; });
    return out;
}

void MapSlimesModel::RestorePortalFromSave(SlimeSpawnZone& zone, SlimePortal& portal, const SlimeGroupGenInfo& generationData) {
    MapPortalInfo info;
    info.ZoneID = zone.ZoneID();
    info.Position = PositionXYZ(portal.Position());
    info.GenerationInfo = generationData;
    SaveData->Attack.Portals.push_back(info);
    portal.SetInfo(info);
    // A zone with several restored portals is listed once, so a volley asks it for one group and
    // not for several.
    if (std::find(_zonesWithPortals.begin(), _zonesWithPortals.end(), &zone) == _zonesWithPortals.end()) _zonesWithPortals.push_back(&zone);
    // The pending groups are counted over the saved portals, so the new entry calls for a recount.
    _reconcilePending = true;
}

// Only entries left by an earlier run: a live slime's own entry is never handed out again.
std::vector<MapSlimeInfo> MapSlimesModel::GetSavedSlimesData(int zoneID) {
    std::vector<MapSlimeInfo> out;
    auto& s = SaveData->Attack.Slimes;
    for (const auto& e : s)
        if (e.ZoneID == zoneID && !e.UnitReference && e.Validated) out.push_back(e);
    // Entries that fail Validated are removed too, though they are not returned: the zone gets one
    // chance to read its leftovers.
    std::erase_if(s, [&](const MapSlimeInfo& e) { return e.ZoneID == zoneID && !e.UnitReference; });
    // Taking the entries may have been what the recount was waiting for, so it is requested again
    // while a wave runs.
    _reconcilePending = _reconcilePending || SaveData->Attack.AttackActive;
    return out;
}

// ---- the campfire -----------------------------------------------------------------------------

void MapSlimesModel::SlimeReachedCampfire(Unit& unit) {
    auto& t = SaveData->Timings;
    const bool wasFrozen = t.CampfireDebuffTimer > 0.f;
    const float maxFreeze = DebuffTimeMax();
    const float damage = unit.Controllers().Stats->GetStat(eUnitStats::Damage).Current;
    // Damage is a percentage of the longest freeze, with a floor: at a longest freeze of 60,
    // damage 50 adds 30 seconds, while damage 5 would add 3 and is raised to 10.
    const float add = std::max(kMinimumFreeze, damage * 0.01f * maxFreeze);
    // Several slimes add up, but not past the longest freeze: 50 seconds plus 30 stops at 60.
    t.CampfireDebuffTimer = std::min(t.CampfireDebuffTimer + (std::isfinite(add) ? add : kMinimumFreeze), maxFreeze);
    // Raised when the freeze begins; a slime that only prolongs it does not raise it.
    if (!wasFrozen && t.CampfireDebuffTimer > 0.f) OnDebuffStatusChanged.Raise();
}

float MapSlimesModel::ReduceFreezeTimeByTap() {
    auto& t = SaveData->Timings;
    if (t.CampfireDebuffTimer <= 0.f) return 0.f;
    const float value = _jsonCommon.Punishment.HealOnTapValue;
    t.CampfireDebuffTimer -= value;
    // Not set to 0 here: ModelTick ends the freeze and raises the event, so the change is
    // announced from one place.
    if (t.CampfireDebuffTimer <= 0.f) t.CampfireDebuffTimer = kEndOnNextTick;
    // The full configured value is returned, even when less time than that was left.
    return value;
}

void MapSlimesModel::CampfireLevelUp() {
    const auto slimes = _slimesActive;  // each death leaves the list
    for (Unit* slime : slimes) {
        auto& stats = *slime->Controllers().Stats;
        // A hit for the full maximum, whatever health is left.
        stats.HitUnit(stats.GetStat(eUnitStats::Health).Max);
    }
    auto& t = SaveData->Timings;
    // Handed to the next tick, as with a tap, so that the end of the freeze is announced.
    if (t.CampfireDebuffTimer > 0.f) t.CampfireDebuffTimer = kEndOnNextTick;
}

std::optional<glm::vec3> MapSlimesModel::CampfirePosition() const {
    MapFacility* campfire = _facilities->GetFacility(eFacilityType::CampFire);
    // Callers must handle an absent campfire; the two searches below then return null.
    if (!campfire) return std::nullopt;
    return campfire->Position();
}

Unit* MapSlimesModel::GetCloststToCampfireSlime() const {
    const auto fire = CampfirePosition();
    if (!fire) return nullptr;
    Unit* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Unit* s : _slimesActive) {
        const glm::vec3 d = s->Position() - *fire;
        // Squared distances are enough to find the nearest, as they keep the same order: 3 and 4
        // compare as 9 and 16.
        const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (sq < bestDistance) {
            bestDistance = sq;
            best = s;
        }
    }
    return best;
}

SlimePortal* MapSlimesModel::GetCloststToCampfirePortal() const {
    const auto fire = CampfirePosition();
    if (!fire) return nullptr;
    SlimePortal* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (SlimeSpawnZone* zone : _zonesWithPortals)
        for (SlimePortal* p : zone->GetPortals()) {
            const glm::vec3 d = p->Position() - *fire;
            const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
            if (sq < bestDistance) {
                bestDistance = sq;
                best = p;
            }
        }
    return best;
}

// ---- debug ------------------------------------------------------------------------------------

void MapSlimesModel::cheats_SetSlimeWave(int waveID) {
    // Waves count from 1, so 0 or less becomes 1. A wave in progress keeps the portals and totals
    // already drawn.
    SaveData->WaveIdx = std::max(waveID, 1);
    OnSlimesStateChanged.Raise();
    SavesUpdate();
}

void MapSlimesModel::cheats_SetDebuffTime(float time) {
    auto& t = SaveData->Timings;
    const bool was = t.CampfireDebuffTimer > 0.f;
    t.CampfireDebuffTimer = std::isfinite(time) ? std::max(time, 0.f) : 0.f;
    // Compares frozen with not frozen: a change from 5 to 20 seconds is silent, while 0 to 20
    // raises the event.
    if (was != (t.CampfireDebuffTimer > 0.f)) OnDebuffStatusChanged.Raise();
}

void MapSlimesModel::cheats_EndWave() {
    // Drops the groups still due and lets both timers run out almost at once. ModelTick then ends
    // the wave in the usual way, but only after the slimes still alive are gone.
    SaveData->Attack.GroupsToSpawn = 0;
    SaveData->Timings.Timer = 0.1f;
    SaveData->Timings.GroupDelay = 0.1f;
}

}  // namespace campfire
