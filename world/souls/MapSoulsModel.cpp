/*
 * Tracks how many souls each map zone holds, what share of the reward each soul carries and when a
 * collected soul may return. A zone's SoulsWasSpawned counts live souls and those waiting in the
 * save, so a waiting soul keeps its slot occupied. RegisterSoul takes a slot; UnregisterSoul
 * either frees it or moves the soul to the waiting list, from which Tick releases it later. Reward
 * shares, multipliers and respawn times come from the configuration step that fits the campfire
 * level.
 */
#include "world/souls/MapSoulsModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/tutorial/ITutorialProgress.h"
#include "config/eFacilityType.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "base/utils/ListExtensions.h"
#include "base/utils/RandomUtils.h"
#include "world/campfire/IUnlockedSurvivors.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

namespace {
// Without the list there are no zones, so RegisterSoul returns null and no soul can spawn.
std::vector<MapDataSoulsJson> ReadConfigs(engine::di::Injector& injector) {
    auto list = injector.Get<LocalConfigsService>().GetConfigList<MapDataSoulsJson>(1);
    return list ? *list : std::vector<MapDataSoulsJson>{};
}
}  // namespace

MapSoulsModel::MapSoulsModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _random(injector.Get<CoroutineProviderService>().GetRuntime().GetRandom()),
      _updates(&injector.Get<GameUpdateProviderService>()) {
    auto& facilities = injector.Get<MapFacilitiesModel>();
    // Read before Start, which picks the reward steps and checks the stored cooldowns by this
    // level.
    _campfireLevel = facilities.GetFacilityLevel(eFacilityType::CampFire);
    // The sales tutorial opens the gate. Absent in games built without the tutorials: then the
    // gate stays as the model's default.
    if (auto* tutorials = injector.TryGet<ITutorialProgress>())
        _canSpawnAny = [tutorials] { return tutorials->IsTutorialCompleted(eTutorials::T2_ResourceSales); };
    // Absent without the survivors: zone 0 keeps no soul.
    auto* survivors = injector.TryGet<IUnlockedSurvivors>();
    Start(ReadConfigs(injector));
    // Zone 0 holds souls per unlocked survivor, counted again at each unlock.
    if (survivors) {
        // Must follow Start, which sets the limit of zone 0 to 0 and would wipe out the count
        // applied here.
        ApplyCampfireZoneLimit(survivors->UnlockedSurvivorsCount());
        _survivorUnlocked = survivors->SubscribeSurvivorUnlocked([this, survivors] { ApplyCampfireZoneLimit(survivors->UnlockedSurvivorsCount()); });
    }
    // Respawn times and multiplier draws follow the campfire as it grows.
    _campfireLevelUp = facilities.OnFacilityLevelup.Subscribe([this, &facilities](eFacilityType type) {
        if (type == eFacilityType::CampFire) SetCampfireLevel(facilities.GetFacilityLevel(eFacilityType::CampFire));
    });
    // Subscribed last, so that the first tick finds the zones and the waiting souls in place.
    _tick = _updates->EveryFrame([this](float dt) { Tick(dt); });
}

// Subscribes to nothing: cooldowns do not run by themselves, and zone 0 keeps the limit of 0 from
// Start until ApplyCampfireZoneLimit is called.
MapSoulsModel::MapSoulsModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines, engine::Random& random,
                             std::vector<MapDataSoulsJson> configs, int campfireLevel)
    : ASavableModel(saves, coroutines), _random(random), _campfireLevel(campfireLevel) {
    Start(std::move(configs));
}

MapSoulsModel::~MapSoulsModel() = default;

void MapSoulsModel::Start(std::vector<MapDataSoulsJson> configs) {
    for (auto& c : configs) {
        // The balance is copied before the configuration is moved away on the next line. For a
        // zone listed twice, both maps keep the first entry.
        _balance.try_emplace(c.ZoneID, c.Balance);
        _configs.emplace(c.ZoneID, std::move(c));
    }
    SavesLoad();
    CheckRanges();
    for (const auto& [zone, config] : _configs) {
        auto& data = _zones[zone];
        // Souls still waiting from the last session count as spawned, so a restart does not open
        // their slots early.
        data.SoulsWasSpawned = static_cast<int>(std::count_if(SaveData->Souls.begin(), SaveData->Souls.end(),
                                                              [zone = zone](const SoulSaveData& s) { return s.ZoneID == zone; }));
        data.SoulsLimit = config.Info.AvailamePerZone;
        if (const auto* step = StepForCampfire(config.Reward, _campfireLevel)) {
            // Shares are configured in percent: 40 becomes 0.4. They are shuffled once here, and
            // RegisterSoul then hands them out in that order.
            for (float share : step->Distribution) data.RewardDistribution.push_back(share / 100.f);
            ListExtensions::exShuffle(_random, data.RewardDistribution);
        }
        DrawMultiplier(zone);
    }
    // Replaces the plain limit that the loop gave zone 0, which depends on survivors and stays
    // shut until they are counted.
    ApplyCampfireZoneLimit(0);
}

// A waiting soul belongs to a zone that has souls, and waits no longer than that zone's respawn
// time has been at any campfire level so far; a zone without souls can never take it back.
void MapSoulsModel::CheckRanges() {
    SaveRangeCheck check("MapSoulsModelSave");
    // Unknown zones must go first, because the loop below uses at(), which throws for a zone
    // without a configuration.
    std::erase_if(SaveData->Souls, [&](const SoulSaveData& s) {
        if (_configs.contains(s.ZoneID)) return false;
        check.LeftOut("id", std::to_string(s.ZoneID));
        return true;
    });
    for (auto& s : SaveData->Souls) {
        double longest = 0;
        const auto& steps = _configs.at(s.ZoneID).Respawn;
        // Looks at each level up to the current one, since a soul may have started waiting when
        // the campfire was lower and the time longer. The range reaches at least level 1, and
        // results that are not finite are passed over.
        for (int level = 0; level <= std::max(_campfireLevel, 1); ++level)
            if (const auto* step = StepForCampfire(steps, level)) {
                const double value = step->Formula.GetValue(level);
                if (std::isfinite(value)) longest = std::max(longest, value);
            }
        check.Time("cd", s.Cooldown, longest);
    }
    if (check.Report()) SavesUpdate();
}

// Leaves the multiplier at 1 when the zone has no configuration, no step for this level or no
// usable pairs.
void MapSoulsModel::DrawMultiplier(int zone) {
    auto& data = _zones[zone];
    data.RewardMultiplier = 1.f;
    const auto it = _configs.find(zone);
    if (it == _configs.end()) return;
    const auto* step = StepForCampfire(it->second.Reward, _campfireLevel);
    if (!step) return;
    std::vector<RandomUtils::Input<float>> items;
    // Multipliers and weights are paired by position and the longer list is cut: 3 multipliers
    // with 2 weights give 2 choices.
    for (std::size_t i = 0; i < step->Multipliers.size() && i < step->Weights.size(); ++i) items.push_back({step->Multipliers[i], step->Weights[i]});
    if (!items.empty()) data.RewardMultiplier = RandomUtils::GetItemByChance(_random, items);
}

// With 2 souls per survivor and 5 survivors unlocked, the limit is 10. It may drop below the souls
// already there; none are removed, spawning just stops.
void MapSoulsModel::ApplyCampfireZoneLimit(int unlockedSurvivors) {
    const auto it = _configs.find(0);
    if (it != _configs.end()) _zones[0].SoulsLimit = it->second.Info.AvailamePerZone * unlockedSurvivors;
}

const MapSoulsModel::ZoneSoulsData* MapSoulsModel::Zone(int zone) const {
    const auto it = _zones.find(zone);
    return it == _zones.end() ? nullptr : &it->second;
}

// Waiting souls fill the limit too: with a limit of 10, 7 live and 3 waiting leave no room.
bool MapSoulsModel::CanSpawnSoulInZone(int zone) const {
    const auto* data = Zone(zone);
    return CanSpawnAnySoul() && data && data->SoulsWasSpawned < data->SoulsLimit;
}

// Does not test the limit, so callers ask CanSpawnSoulInZone first. The returned pointer stays
// valid while other souls come and go, as each soul is allocated separately, and ends with its own
// UnregisterSoul. The soul points into _configs and _balance, whose entries must outlive it.
MapSoul* MapSoulsModel::RegisterSoul(int uniqID, int zoneID, engine::Component* soul) {
    const auto config = _configs.find(zoneID);
    if (config == _configs.end()) return nullptr;  // and no slot taken
    auto& data = _zones[zoneID];
    ++data.SoulsWasSpawned;
    // Each zone walks its own shuffled shares; a new pass draws a new multiplier.
    int& index = _rewardIndex[zoneID];
    auto mapSoul = std::make_unique<MapSoul>(MapSoul{uniqID, index, zoneID, soul, &config->second, &_balance[zoneID]});
    ++index;
    // With 3 shares, successive souls get indexes 0, 1, 2 and then 0 again. An empty list keeps
    // the index at 0.
    if (index >= static_cast<int>(data.RewardDistribution.size())) {
        index = 0;
        DrawMultiplier(zoneID);
    }
    _active.push_back(std::move(mapSoul));
    return _active.back().get();
}

// A result of 0 means no waiting: UnregisterSoul then frees the slot at once.
float MapSoulsModel::RespawnTime(int zone) const {
    const auto it = _configs.find(zone);
    if (it == _configs.end()) return 0.f;
    const auto* step = StepForCampfire(it->second.Respawn, _campfireLevel);
    return step ? static_cast<float>(step->Formula.GetValue(_campfireLevel)) : 0.f;
}

// An unknown id is ignored, so a second call for the same soul does not free a second slot.
void MapSoulsModel::UnregisterSoul(int uniqID, bool setToRespawn) {
    const auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& s) { return s->UniqID == uniqID; });
    if (it == _active.end()) return;
    // Copied out because the erase below destroys the soul.
    const int zone = (*it)->ZoneID;
    _active.erase(it);
    const float respawn = RespawnTime(zone);
    if (setToRespawn && respawn > 0.f) {
        // The slot is deliberately not freed on this path; Tick lowers the count when the cooldown
        // has run out. Doing it here as well would count the soul twice.
        SaveData->Souls.push_back({zone, respawn});
        ImmediateSave();
        return;
    }
    if (auto z = _zones.find(zone); z != _zones.end()) --z->second.SoulsWasSpawned;
}

// Finds live souls only; those waiting are stored by zone and cooldown, without an id.
MapSoul* MapSoulsModel::GetSoul(int unitID) const {
    for (const auto& s : _active)
        if (s->UniqID == unitID) return s.get();
    return nullptr;
}

int MapSoulsModel::GetRandomSoulIdForUnit(const engine::Component& unit) {
    // The unit object's own identity: fixed while it lives, the same again when its pool hands
    // it out once more, and never shared by two live units (objects are 16-byte aligned).
    const auto address = reinterpret_cast<std::uintptr_t>(&unit);
    // The mask keeps 31 bits, so the id is never negative: address 0x1230 gives 0x123, which is
    // 291. Ids follow memory addresses and mean nothing in a later session.
    return static_cast<int>((address >> 4) & 0x7fffffffu);
}

// A share of 0.4 with a multiplier of 2 gives 0.8. An unknown zone gives 1, while an index outside
// the shares gives 0, so a zone without shares pays nothing.
float MapSoulsModel::GetRewradMultiplierForSoul(const MapSoul& soul) const {
    const auto* data = Zone(soul.ZoneID);
    if (!data) return 1.f;
    if (soul.RewardIndex < 0 || soul.RewardIndex >= static_cast<int>(data->RewardDistribution.size())) return 0.f;
    return data->RewardDistribution[static_cast<std::size_t>(soul.RewardIndex)] * data->RewardMultiplier;
}

// Shortens the wait instead of releasing the souls here, so freeing the slot and raising the event
// remain the work of Tick.
void MapSoulsModel::SkipCooldown() {
    for (auto& s : SaveData->Souls)
        if (s.Cooldown > 0.f) s.Cooldown = 0.1f;
}

void MapSoulsModel::Tick(float dt) {
    // One pass that keeps the waiting souls in order: erasing the released ones one by one made
    // a tick quadratic in the list.
    auto& souls = SaveData->Souls;
    std::size_t kept = 0;
    int released = 0;
    for (std::size_t i = 0; i < souls.size(); ++i) {
        auto& s = souls[i];
        // A soul is released on the tick after its cooldown runs out: 0.5 with steps of 0.3 goes
        // to 0.2, then -0.1, and the third tick lets it go.
        if (s.Cooldown > 0.f) {
            s.Cooldown -= dt;
            // Kept souls move down over the released ones; the test avoids moving an element onto
            // itself.
            if (kept != i) souls[kept] = std::move(s);
            ++kept;
            continue;
        }
        if (auto z = _zones.find(s.ZoneID); z != _zones.end()) --z->second.SoulsWasSpawned;
        ++released;
    }
    souls.erase(souls.begin() + static_cast<std::ptrdiff_t>(kept), souls.end());
    // Raised once per released soul, after the list is compacted and the counts are lowered. A
    // listener may therefore spawn or unregister souls, which can change the list, without
    // disturbing the loop above.
    for (int i = 0; i < released; ++i) OnSoulCooldownEnded.Raise();
}

}  // namespace campfire
