/*
 * Tracks the enemies alive on the map and what the save remembers of them. Start takes the configs
 * first, then loads the save and checks it against them. CanSpawnEnemyInZone answers from the zone
 * counts that RegisterEnemy raises and UnregisterEnemy lowers; RegisterEnemy does not test the
 * limit, so the caller must ask first. Save records outlive the active ones, so a cooldown set on
 * despawn goes on counting down in Tick.
 */
#include "world/enemies/MapEnemiesModel.h"

#include <algorithm>
#include <unordered_set>
#include <cmath>

#include "config/MapDataSoulsJson.h"
#include "config/eFacilityType.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/services/CoroutineProviderService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "world/campfire/IUnlockedSurvivors.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/map/MapsModel.h"

namespace campfire {

const EnemyRewardJson* MapEnemy::GetReward(int campfireLevel) const {
    return Config ? LastStepForCampfire(Config->Reward, campfireLevel) : nullptr;
}

double MapEnemy::GetBalanceValue(eUnitStats stat, int level) const { return Balance ? Balance->GetValue(stat, level) : 0.0; }

// Must run before UnregisterEnemy, which destroys this object. Without a save record nothing
// happens, and without a config the cooldown is 0, so the enemy may spawn at once. No write is
// asked for here.
void MapEnemy::SetRespawnCooldown() const {
    if (!Model) return;
    if (auto* save = Model->GetEnemySave(UniqID)) save->Cooldown = Config ? Config->Info.RespawnTime : 0.f;
}

MapEnemiesModel::MapEnemiesModel(engine::di::Injector& injector)
    : ASavableModel(injector), _random(injector.Get<CoroutineProviderService>().GetRuntime().GetRandom()) {
    auto& facilities = injector.Get<MapFacilitiesModel>();
    // Start calls CheckRanges, which reads these level functions, so they are set before it.
    _campfireLevel = [&facilities] { return facilities.GetFacilityLevel(eFacilityType::CampFire); };
    if (const auto* campfire = facilities.GetConfig(eFacilityType::CampFire)) _campfireMaxLevel = campfire->Progression.MaxLevel;
    // Bound by the survivors, above world; without them enemies scale from level 1.
    if (auto* survivors = injector.TryGet<IUnlockedSurvivors>()) _survivorLevels = [survivors] { return survivors->UnlockedSurvivorLevels(); };
    for (const auto& zone : injector.Get<MapsModel>().GetZonesInfo())
        _zones[zone.Index] = ZoneEnemyData{zone.EnemiesCount, 0, zone.DepositEnemiesTrigger, 0};
    auto list = injector.Get<LocalConfigsService>().GetConfigList<MapDataEnemyJson>(1);
    Start(list ? *list : std::vector<MapDataEnemyJson>{});
    _tick = injector.Get<GameUpdateProviderService>().EveryFrame([this](float dt) { Tick(dt); });
}

// Nothing subscribes to frames here, so the caller drives Tick. A zone's id is its place in the
// list, and the best survivor counts as level 1 during the range check.
MapEnemiesModel::MapEnemiesModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines, engine::Random& random,
                                 std::vector<MapDataEnemyJson> configs, std::vector<ZoneEnemyData> zonesByIndex,
                                 std::function<int()> campfireLevel)
    : ASavableModel(saves, coroutines), _random(random), _campfireLevel(std::move(campfireLevel)) {
    for (std::size_t i = 0; i < zonesByIndex.size(); ++i) _zones[static_cast<int>(i)] = zonesByIndex[i];
    Start(std::move(configs));
}

MapEnemiesModel::~MapEnemiesModel() = default;

void MapEnemiesModel::Start(std::vector<MapDataEnemyJson> configs) {
    for (auto& c : configs) {
        if (_configs.contains(c.EnemyID)) {
            engine::log::Error("ENEMIES :: enemy " + std::to_string(c.EnemyID) + " is configured twice; the first entry is kept");
            continue;
        }
        // Built before the config goes into its map, since the next line moves from c.
        _balance.emplace(c.EnemyID, UnitStatBalance(c.Balance));
        _configs.emplace(c.EnemyID, std::move(c));
    }
    SavesLoad();
    CheckRanges();
}

// A saved level is one GetEnemyLevel gave: never above the campfire's last level less one plus
// the best survivor's level (0 until the first spawn). A cooldown is finite and at most the
// longest respawn time; anything at or below 0 already means "may spawn", as -1 does.
void MapEnemiesModel::CheckRanges() {
    // With a campfire of 10 levels and a best survivor of 20, saved levels from 0 to 29 pass.
    const int campfire = std::max({1, _campfireMaxLevel, _campfireLevel ? _campfireLevel() : 1});
    const int top = _survivorLevels ? std::max(1, _survivorLevels().second) : 1;
    float longest = 0.f;
    // An infinite respawn time would lift the limit on cooldowns, so it is passed over. With no
    // configs the limit is 0.
    for (const auto& [id, c] : _configs)
        if (std::isfinite(c.Info.RespawnTime)) longest = std::max(longest, c.Info.RespawnTime);
    SaveRangeCheck check("MapEnemiesModellSave");
    // One record an enemy: a repeated id is a copy the first one's record stands for.
    std::unordered_set<std::int32_t> seen;
    std::erase_if(SaveData->Enemies, [&](const auto& e) {
        if (seen.insert(e.EnemyUniqID).second) return false;
        check.LeftOut("id", std::to_string(e.EnemyUniqID));
        return true;
    });
    for (auto& e : SaveData->Enemies) {
        check.Within("lvl", e.EnemyLevel, 0, static_cast<std::int64_t>(campfire) - 1 + top);
        // NaN fails the comparison below, so it needs its own test; plus infinity is above the
        // limit and gets cut there.
        if (std::isnan(e.Cooldown) || (std::isinf(e.Cooldown) && e.Cooldown < 0)) {
            check.Fix("cd", SaveRangeCheck::Text(e.Cooldown), "-1");
            e.Cooldown = -1.f;
        } else if (e.Cooldown > longest) {
            check.Fix("cd", SaveRangeCheck::Text(e.Cooldown), SaveRangeCheck::Text(longest));
            e.Cooldown = longest;
        }
    }
    if (check.Report()) SavesUpdate();
}

// The roll runs from -5 to the campfire level less one and is added to the larger of the average
// and three quarters of the highest level. Campfire 4 with survivors at (6, 10): 7.5 rounds to 8
// (halves go to the even number by default), the roll gives -5 to 3, so the enemy gets 3 to 11.
// The last max keeps a low sum from falling below 1.
int MapEnemiesModel::GetEnemyLevel() {
    const int campfire = _campfireLevel ? _campfireLevel() : 1;
    const auto [avg, top] = _survivorLevels ? _survivorLevels() : std::pair<int, int>{1, 1};
    const int r = _random.Range(-5, std::max(-5, campfire - 1) + 1);
    const int base = std::max(avg, static_cast<int>(std::nearbyint(0.75f * static_cast<float>(top))));
    return std::max(1, r + base);
}

MapEnemy* MapEnemiesModel::RegisterEnemy(int uniqID, int zoneID, int configId, engine::Component* unit) {
    const auto config = _configs.find(configId);
    if (config == _configs.end()) return nullptr;  // and no slot taken
    if (auto z = _zones.find(zoneID); z != _zones.end()) ++z->second.EnemiesWasSpawned;
    const int level = GetEnemyLevel();
    // The reference points into the save's vector, so it is used at once and not kept.
    GetOrCreateEnemySave(uniqID, config->second).EnemyLevel = level;
    // Config and balance live in map nodes that stay put, and the record sits behind a unique_ptr,
    // so the returned pointer holds while _active grows, until UnregisterEnemy.
    _active.push_back(std::make_unique<MapEnemy>(MapEnemy{zoneID, uniqID, level, unit, &config->second, &_balance[configId], this}));
    return _active.back().get();
}

// Frees a slot in the zone the caller names, even when no active enemy has the id; the count stops
// at 0. The save record stays.
void MapEnemiesModel::UnregisterEnemy(int uniqID, int zoneID) {
    if (auto z = _zones.find(zoneID); z != _zones.end() && z->second.EnemiesWasSpawned > 0) --z->second.EnemiesWasSpawned;
    const auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& e) { return e->UniqID == uniqID; });
    if (it != _active.end()) _active.erase(it);
}

// True on multiples of the zone's trigger value: with 3, on the third, sixth and ninth deposit. A
// value of 0 turns this off, which also keeps the remainder below from dividing by zero.
bool MapEnemiesModel::TriggerDepositInZone(int zone) {
    const auto z = _zones.find(zone);
    if (z == _zones.end() || z->second.EnemyTriggerValue == 0) return false;
    ++z->second.DepositsWasTriggered;
    return z->second.DepositsWasTriggered % z->second.EnemyTriggerValue == 0;
}

bool MapEnemiesModel::CanSpawnEnemyInZone(int zone) const {
    const auto* z = Zone(zone);
    return z && z->EnemiesWasSpawned < z->EnemyLimit;
}

const MapEnemiesModel::ZoneEnemyData* MapEnemiesModel::Zone(int zone) const {
    const auto it = _zones.find(zone);
    return it == _zones.end() ? nullptr : &it->second;
}

MapEnemy* MapEnemiesModel::GetEnemy(int unitID) const {
    for (const auto& e : _active)
        if (e->UniqID == unitID) return e.get();
    return nullptr;
}

bool MapEnemiesModel::EnemyHasSave(int uniqID) const {
    return std::any_of(SaveData->Enemies.begin(), SaveData->Enemies.end(), [&](const EnemySaveData& e) { return e.EnemyUniqID == uniqID; });
}

EnemySaveData& MapEnemiesModel::GetOrCreateEnemySave(int uniqID, const MapDataEnemyJson& /*configuration*/) {
    if (auto* save = GetEnemySave(uniqID)) return *save;
    SaveData->Enemies.emplace_back(uniqID, 0, -1.f);
    SavesUpdate();
    return SaveData->Enemies.back();
}

EnemySaveData* MapEnemiesModel::GetEnemySave(int uniqID) {
    for (auto& e : SaveData->Enemies)
        if (e.EnemyUniqID == uniqID) return &e;
    return nullptr;
}

void MapEnemiesModel::ClearEnemySave(int uniqID) {
    std::erase_if(SaveData->Enemies, [&](const EnemySaveData& e) { return e.EnemyUniqID == uniqID; });
    SavesUpdate();
}

// Unlike GetOrCreateEnemySave this asks for no write. The reference is into a vector, so it goes
// stale once a record is added or erased.
IEnemyColldown& MapEnemiesModel::GetCooldownData(int uniqID) {
    if (auto* save = GetEnemySave(uniqID)) return *save;
    SaveData->Enemies.emplace_back(uniqID, 0, -1.f);
    return SaveData->Enemies.back();
}

void MapEnemiesModel::Tick(float dt) {
    // The last step may end below 0, which still means "may spawn": 0.01 less 0.016 leaves -0.006,
    // and the next tick skips it.
    for (auto& e : SaveData->Enemies)
        if (e.Cooldown > 0.f) e.Cooldown -= dt;
}

}  // namespace campfire
