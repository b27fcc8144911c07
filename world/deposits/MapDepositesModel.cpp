#include "world/deposits/MapDepositesModel.h"

#include <cmath>

#include "core/saves/SaveRangeCheck.h"

#include <algorithm>
#include <cmath>

#include "config/eFacilityType.h"
#include "core/configs/LocalConfigsService.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/log/Log.h"
#include "world/deposits/IDepositView.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/map/MapsModel.h"
#include "world/objectives/MapObjectivesModel.h"

namespace campfire {

namespace {
std::string Describe(eResourceDeposit type, int zone, int id) {
    return std::string(EnumInfo<eResourceDeposit>::NameOf(type)) + " #" + std::to_string(id) + " in zone " + std::to_string(zone);
}
}  // namespace

MapDepositesModel::MapDepositesModel(engine::di::Injector& injector)
    : ASavableModel(injector),
      _maps(injector.Get<MapsModel>()),
      _facilities(injector.Get<MapFacilitiesModel>()),
      _objectives(injector.Get<MapObjectivesModel>()),
      _updates(injector.Get<GameUpdateProviderService>()) {
    auto& configs = injector.Get<LocalConfigsService>();
    for (std::int32_t id : _maps.GetMapIDs()) {
        auto list = configs.GetConfigList<MapDataDepositeJson>(id);
        if (list && !list->empty()) _configs[id] = *list;
    }
    SavesLoad();
    for (const auto& zone : _maps.GetZonesInfo()) _tips[zone.Index] = ZoneTipsData{zone.DepositTipsMax, 0};
    CheckRanges();
    _campfireLevel = _facilities.GetFacilityLevel(eFacilityType::CampFire);
    _tick = _updates.EveryFrame([this](float dt) { Tick(dt); });
    _campfireLevelup = _facilities.OnFacilityLevelup.Subscribe([this](eFacilityType type) {
        if (type == eFacilityType::CampFire) _campfireLevel = _facilities.GetFacilityLevel(eFacilityType::CampFire);
    });
    _objectiveCompleted = _objectives.OnObjectiveCompleted.Subscribe([this](MapObjective*) { CheckZoneUnlocks(); });
}

// Stock never negative nor above the deposit's capacity, levels not negative, a cooldown finite
// (anything negative means none, as -1 does).
void MapDepositesModel::CheckRanges() {
    SaveRangeCheck check("MapDepositesModelSave");
    for (auto& d : SaveData->Deposits) {
        check.AtLeast("lvl", d.DepositLevel, 0);
        if (!std::isfinite(d.CooldownLeft) || (d.CooldownLeft < 0 && d.CooldownLeft != -1.f)) {
            check.Fix("cd", std::to_string(d.CooldownLeft), "-1");
            d.CooldownLeft = -1.f;
        }
        for (auto& r : d.Resources) {
            check.AtLeast("max", r.ResourcesMax, 0);
            check.Within("cur", r.ResourcesCurrent, 0, r.ResourcesMax);
        }
        // A zone the map does not have: the nearest one it has.
        if (!_tips.empty() && !_tips.contains(d.ZoneIndex)) {
            const auto distance = [&](int zone) { return std::abs(static_cast<std::int64_t>(zone) - d.ZoneIndex); };
            int nearest = _tips.begin()->first;
            for (const auto& [zone, tips] : _tips)
                if (distance(zone) < distance(nearest)) nearest = zone;
            check.Within("zone", d.ZoneIndex, nearest, nearest);
        }
    }
    if (check.Report()) SavesUpdate();
}

MapDepositesModel::~MapDepositesModel() = default;

const std::vector<MapDataDepositeJson>* MapDepositesModel::CurrentConfigs() const {
    const auto it = _configs.find(_maps.CurrentMapID());
    return it == _configs.end() ? nullptr : &it->second;
}

const MapDataDepositeJson* MapDepositesModel::FindConfig(eResourceDeposit type, int zone) const {
    const MapDataDepositeJson* found = nullptr;
    if (const auto* list = CurrentConfigs())
        for (const auto& c : *list)
            if (c.DepositType == type && c.DepositIndex == zone) found = &c;  // the last entry wins
    return found;
}

DepositSaveData* MapDepositesModel::GetDepositeSave(eResourceDeposit type, int id) const {
    for (auto& s : SaveData->Deposits)
        if (s.DepositType == type && s.UniqID == id) return &s;
    return nullptr;
}

void MapDepositesModel::RebindSaves() {
    for (auto& d : _active)
        if (d->Save()) d->Rebind(GetDepositeSave(d->DepositType, d->Save()->UniqID));
}

DepositSaveData* MapDepositesModel::GetOrCreateDepositeSave(eResourceDeposit type, int id, const MapDataDepositeJson* config,
                                                            int campfireLevel, int zoneIndex) {
    if (auto* save = GetDepositeSave(type, id)) return save;
    if (!config) return nullptr;
    // The live records point into the list; keep their ids to re-point them after it grows.
    std::vector<std::pair<MapDeposit*, std::int32_t>> ids;
    for (auto& d : _active)
        if (d->Save()) ids.emplace_back(d.get(), d->Save()->UniqID);
    DepositSaveData save;
    save.UniqID = id;
    save.DepositType = type;
    save.DepositLevel = 1;
    save.CooldownLeft = -1.f;
    save.ZoneIndex = zoneIndex;
    for (const auto& f : config->Resources) {
        const auto amount = MapDeposit::SaneCapacity(std::trunc(f.GetValue(campfireLevel)), type, id);  // toward zero, no boost
        save.Resources.push_back({f.Resource, amount, amount});
    }
    SaveData->Deposits.push_back(std::move(save));
    for (auto& [d, uid] : ids) d->Rebind(GetDepositeSave(d->DepositType, uid));
    SavesUpdate();
    return &SaveData->Deposits.back();
}

MapDeposit* MapDepositesModel::FindActive(eResourceDeposit type, int uniqID, bool unlockedOnly) const {
    for (const auto& d : _active)
        if (d->DepositType == type && d->DepositUniqId() == uniqID && (!unlockedOnly || d->Unlocked)) return d.get();
    return nullptr;
}

MapDeposit* MapDepositesModel::RegisterDeposite(eResourceDeposit type, int zoneIndex, int uniqID, IDepositView* view) {
    if (!_tips.empty() && !_tips.contains(zoneIndex)) {
        engine::log::Error("DEPOSITS :: " + Describe(type, zoneIndex, uniqID) + ": the map has no such zone; the deposit stays inert");
        return nullptr;
    }
    for (const auto& d : _active)
        if (d->DepositType == type && d->Save() && d->Save()->UniqID == uniqID) {
            engine::log::Error("DEPOSITS :: " + Describe(type, zoneIndex, uniqID) +
                               ": another deposit already has this id; the second stays inert");
            return nullptr;
        }
    const auto* config = FindConfig(type, zoneIndex);
    if (!config)
        engine::log::Warning("DEPOSITS :: " + Describe(type, zoneIndex, uniqID) + " is not configured; it yields nothing");
    auto* save = GetOrCreateDepositeSave(type, uniqID, config, _campfireLevel, zoneIndex);
    _active.push_back(std::make_unique<MapDeposit>(type, zoneIndex, view, config, save));
    auto* deposit = _active.back().get();
    if (save && deposit->GetProgression().second <= 0 && config)
        engine::log::Warning("DEPOSITS :: " + Describe(type, zoneIndex, uniqID) + " has a stock of 0; it yields nothing");
    return deposit;
}

void MapDepositesModel::UnregisterDeposite(eResourceDeposit type, int zoneIndex, int uniqID, IDepositView* view) {
    auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& d) { return view && d->View() == view; });
    if (it == _active.end())
        it = std::find_if(_active.begin(), _active.end(), [&](const auto& d) {
            return d->DepositType == type && d->ZoneIndex == zoneIndex && d->DepositUniqId() == uniqID;
        });
    if (it == _active.end()) return;
    MapDeposit* gone = it->get();
    for (auto* map : {&_byResource})
        for (auto& [k, list] : *map) std::erase(list, gone);
    for (auto& [k, list] : _byZone) std::erase(list, gone);
    _active.erase(it);
}

void MapDepositesModel::SortDeposites(const MapFacility* campfire) {
    if (!campfire) {
        engine::log::Error("DEPOSITS :: no campfire on the map; the deposits cannot be sorted by its light");
        return;
    }
    std::vector<double> ranges;
    for (int level = 0; level <= campfire->MaxLevel(); ++level) ranges.push_back(campfire->GetBalanceValue(eFormulaParams::Range, level));
    const glm::vec3 center = campfire->Position();
    for (auto& d : _active) {
        d->Distance = glm::distance(center, d->Position());
        d->Level = static_cast<int>(ranges.size()) + 1;
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (static_cast<double>(d->Distance) <= ranges[i]) {
                d->Level = static_cast<int>(i);
                break;
            }
        d->Sorted = true;
    }
    std::stable_sort(_active.begin(), _active.end(), [](const auto& a, const auto& b) { return a->Distance < b->Distance; });
    _byResource.clear();
    _byZone.clear();
    _zoneResources.clear();
    for (auto& d : _active) {
        _byZone[d->ZoneIndex].push_back(d.get());
        auto& zoneResources = _zoneResources[d->ZoneIndex];
        for (auto r : d->ResourceItems()) {
            _byResource[r].push_back(d.get());
            if (std::find(zoneResources.begin(), zoneResources.end(), r) == zoneResources.end()) zoneResources.push_back(r);
        }
    }
    CheckZoneUnlocks();
}

void MapDepositesModel::CheckZoneUnlocks() {
    for (auto& [zone, list] : _byZone) {
        if (list.empty()) continue;
        const bool open = _objectives.IsZoneUnlocked(zone);
        if (list.front()->Unlocked == open) continue;
        for (auto* d : list) d->Unlocked = open;
    }
}

int MapDepositesModel::CollectFromDeposit(eResourceDeposit type, int uniqID, eResourceItem resource, int toCollect) {
    auto* save = GetDepositeSave(type, uniqID);
    if (!save) return 0;
    DepositResourceSaveData* entry = nullptr;
    for (auto& r : save->Resources)
        if (r.ResourceType == resource) entry = &r;
    if (!entry) {
        save->Resources.push_back({resource, 0, 0});
        entry = &save->Resources.back();
    }
    const int collected = std::max(0, std::min(toCollect, entry->ResourcesCurrent));
    entry->ResourcesCurrent -= collected;
    SavesUpdate();
    OnDepositCollected.Raise(type, uniqID, resource);
    int left = 0, max = 0;
    for (const auto& r : save->Resources) {
        left += r.ResourcesCurrent;
        max += r.ResourcesMax;
    }
    // A deposit with no stock at all has nothing to refill: no cooldown loop for it.
    if (left == 0 && max > 0 && save->CooldownLeft <= 0.f) {
        auto* active = FindActive(type, uniqID, true);
        if (active && active->IsRenewable()) {
            save->CooldownLeft = static_cast<float>(active->GetCooldownTime(_campfireLevel)) * _effects.DepositCooldownBoost;
            OnDepositOnColldown.Raise(type, uniqID);
        }
    }
    return collected;
}

void MapDepositesModel::Tick(float dt) {
    // Restoring raises events whose handlers may register deposits; walk by index.
    for (std::size_t i = 0; i < SaveData->Deposits.size(); ++i) {
        auto& save = SaveData->Deposits[i];
        if (save.CooldownLeft <= 0.f) continue;
        save.CooldownLeft -= dt;
        if (save.CooldownLeft <= 0.f) Restore(save);
    }
}

void MapDepositesModel::Restore(DepositSaveData& save) {
    if (auto* active = FindActive(save.DepositType, save.UniqID, true))
        active->RecalcuateCapacity(_campfireLevel, _effects.DepositCapacityBoost);
    for (auto& r : save.Resources) r.ResourcesCurrent = r.ResourcesMax;
    save.CooldownLeft = -1.f;
    SavesUpdate();
    OnDepositRestored.Raise(save.DepositType, save.UniqID);
}

void MapDepositesModel::ApplyCapacityBoost() {
    for (auto& d : _active) {
        auto* save = d->Save();
        if (!save || save->CooldownLeft > 0.f) continue;
        std::vector<std::int32_t> before;
        for (const auto& r : save->Resources) before.push_back(r.ResourcesMax);
        const int sumBefore = d->GetProgression().second;
        d->RecalcuateCapacity(_campfireLevel, _effects.DepositCapacityBoost);
        const int growth = d->GetProgression().second - sumBefore;
        for (auto& r : save->Resources) r.ResourcesCurrent += growth;
    }
    SavesUpdate();
}

void MapDepositesModel::GetDepositesWithLevel(std::vector<MapDeposit*>& list, eResourceItem resource, int level) const {
    list.clear();
    const auto it = _byResource.find(resource);
    if (it == _byResource.end()) return;
    for (auto* d : it->second)
        if (d->Unlocked && d->CanCollectResource(resource) && d->Level <= level) list.push_back(d);
}

MapDeposit* MapDepositesModel::GetDeposit(eResourceItem resource) const {
    const auto it = _byResource.find(resource);
    if (it == _byResource.end()) return nullptr;
    for (auto* d : it->second)
        if (d->Unlocked && d->CanCollectResource(resource)) return d;
    return nullptr;
}

MapDeposit* MapDepositesModel::GetDeposit(eResourceDeposit type, int uniqID) const { return FindActive(type, uniqID, true); }

std::vector<eResourceItem> MapDepositesModel::GetUnlockedResources() const {
    std::vector<eResourceItem> out;
    for (std::int32_t zone : _objectives.GetUnlockedZones()) {
        const auto it = _zoneResources.find(zone);
        if (it == _zoneResources.end()) continue;
        for (auto r : it->second)
            if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    return out;
}

bool MapDepositesModel::CheckResourceUnlockedByZone(eResourceItem resource) const {
    for (const auto& s : SaveData->Deposits)
        for (const auto& r : s.Resources)
            if (r.ResourceType == resource && _objectives.IsZoneUnlocked(s.ZoneIndex)) return true;
    return false;
}

double MapDepositesModel::GetResourceCapacityForZone(eResourceItem resource, int zone) const {
    const ResourceBalanceFormula* found = nullptr;
    if (const auto* list = CurrentConfigs())
        for (const auto& c : *list)
            if (c.DepositIndex == zone)
                for (const auto& f : c.Resources)
                    if (f.Resource == resource) found = &f;
    return found ? found->GetValue(_campfireLevel) : 0.0;
}

bool MapDepositesModel::CanSpawnTip(int zone) const {
    const auto it = _tips.find(zone);
    return it != _tips.end() && it->second.TipsSpawned < it->second.TipsLimit;
}

void MapDepositesModel::RegisterTip(int zone) { ++_tips[zone].TipsSpawned; }

void MapDepositesModel::UnregisterTip(int zone) {
    auto it = _tips.find(zone);
    if (it != _tips.end()) --it->second.TipsSpawned;
}

}  // namespace campfire
