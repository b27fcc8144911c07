/*
 * Keeps facility levels by type across maps, and a live record for the facilities now on the map.
 * Start corrects the configured levels, loads the save and holds the saved levels to them.
 * RegisterFacility joins a view, its config and its save entry into a record that lives until
 * UnregisterFacility. UpgradeFacility changes the level in that entry, asks for a write and then
 * raises OnFacilityLevelup.
 */
#include "world/facilities/MapFacilitiesModel.h"

#include "core/saves/SaveRangeCheck.h"

#include <algorithm>
#include <string>

#include "core/configs/LocalConfigsService.h"
#include "engine/log/Log.h"
#include "base/json/TryEnum.h"
#include "world/map/MapsModel.h"

namespace campfire {

namespace {

std::map<std::int32_t, std::vector<MapDataFacilityJson>> ReadConfigs(engine::di::Injector& injector, MapsModel& maps) {
    std::map<std::int32_t, std::vector<MapDataFacilityJson>> out;
    auto& configs = injector.Get<LocalConfigsService>();
    for (const auto id : maps.GetMapIDs()) {
        const auto list = configs.GetConfigList<MapDataFacilityJson>(id);
        // A map without facilities gets no entry, so GetConfig returns null there.
        if (list && !list->empty()) out[id] = *list;
    }
    return out;
}

}  // namespace

MapFacilitiesModel::MapFacilitiesModel(engine::di::Injector& injector)
    : ASavableModel(injector), _maps(&injector.Get<MapsModel>()) {
    _configs = ReadConfigs(injector, *_maps);
    Start();
}

MapFacilitiesModel::MapFacilitiesModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines,
                                       std::map<std::int32_t, std::vector<MapDataFacilityJson>> configs,
                                       std::int32_t currentMapId)
    : ASavableModel(saves, coroutines), _configs(std::move(configs)), _fixedMapId(currentMapId) {
    Start();
}

void MapFacilitiesModel::Start() {
    // Levels from the content reach the save as they are: none below 0, the last not below the first.
    for (auto& [map, list] : _configs)
        for (auto& c : list) {
            auto& p = c.Progression;
            if (p.StartLevel >= 0 && p.MaxLevel >= p.StartLevel) continue;
            // The last level is measured against the corrected start: -1 to -3 becomes 0 to 0, and
            // 3 to 1 becomes 3 to 3.
            const auto start = std::max(p.StartLevel, 0), last = std::max(p.MaxLevel, start);
            engine::log::Error("FACILITIES :: map " + std::to_string(map) + " configures " +
                               TryEnum<eFacilityType>::Text(c.FacilityType) + " with levels " + std::to_string(p.StartLevel) +
                               " to " + std::to_string(p.MaxLevel) + "; it goes from " + std::to_string(start) + " to " +
                               std::to_string(last));
            p.StartLevel = start;
            p.MaxLevel = last;
        }
    SavesLoad();
    // The loop below and FindSave dereference entries without a test, so null ones must go first.
    const auto removed = std::erase_if(SaveData->Facilities, [](const auto& f) { return !f; });
    if (removed > 0) engine::log::Warning("FACILITIES :: empty facility entries in the save were left out");
    // Each level within the levels its facility configures (the campfire gates the economy).
    SaveRangeCheck check("MapFacilitiesModelSave");
    // The save is shared by all maps, so it may hold a type the current map does not configure.
    // Such a type has no known top, and only a negative level is out of range.
    for (const auto& f : SaveData->Facilities) {
        if (const auto* config = GetConfig(f->FacilityType))
            check.Within("lvl", f->FacilityLevel, config->Progression.StartLevel,
                         std::max(config->Progression.StartLevel, config->Progression.MaxLevel));
        else
            check.AtLeast("lvl", f->FacilityLevel, 0);
    }
    if (check.Report()) SavesUpdate();
    const auto id = CurrentMapID();
    const auto it = _configs.find(id);
    const bool hasCampfire = it != _configs.end() && std::any_of(it->second.begin(), it->second.end(), [](const auto& c) {
                                 return c.FacilityType == eFacilityType::CampFire;
                             });
    if (!hasCampfire)
        engine::log::Error("FACILITIES :: map " + std::to_string(id) +
                           " configures no campfire; the campfire counts as level 0 and cannot be upgraded");
}

std::int32_t MapFacilitiesModel::CurrentMapID() const { return _maps ? _maps->CurrentMapID() : _fixedMapId; }

// When the current map lists a type twice, the last entry wins.
const MapDataFacilityJson* MapFacilitiesModel::GetConfig(eFacilityType type) const {
    const auto it = _configs.find(CurrentMapID());
    if (it == _configs.end()) return nullptr;
    const MapDataFacilityJson* last = nullptr;
    for (const auto& c : it->second)
        if (c.FacilityType == type) last = &c;
    return last;
}

std::shared_ptr<FacilitySaveData> MapFacilitiesModel::FindSave(eFacilityType type) const {
    for (const auto& f : SaveData->Facilities)
        if (f->FacilityType == type) return f;
    return nullptr;
}

// The first registration of a configured type adds a save entry at its start level, without asking
// for a write. A type with a save but no config still gets a record, with a default config; with
// neither, the result is null.
MapFacility* MapFacilitiesModel::RegisterFacility(eFacilityType type, engine::Component* view) {
    const auto* config = GetConfig(type);
    auto save = FindSave(type);
    if (!save && config) {
        save = std::make_shared<FacilitySaveData>();
        save->FacilityType = type;
        save->FacilityLevel = config->Progression.StartLevel;
        SaveData->Facilities.push_back(save);
    }
    if (!save) return nullptr;
    // The save list and the record share one entry. The returned pointer is good until
    // UnregisterFacility erases the record.
    _active.push_back(std::make_unique<MapFacility>(type, view, config ? *config : MapDataFacilityJson{}, std::move(save)));
    return _active.back().get();
}

void MapFacilitiesModel::UnregisterFacility(eFacilityType type) {
    const auto it = std::find_if(_active.begin(), _active.end(), [type](const auto& f) { return f->FacilityType() == type; });
    if (it != _active.end()) _active.erase(it);
}

MapFacility* MapFacilitiesModel::GetFacility(eFacilityType type) const {
    for (const auto& f : _active)
        if (f->FacilityType() == type) return f.get();
    return nullptr;
}

// Needs no registered facility: the saved level comes first, then the configured start level, then
// 0.
int MapFacilitiesModel::GetFacilityLevel(eFacilityType type) const {
    if (const auto save = FindSave(type)) return save->FacilityLevel;
    if (const auto* config = GetConfig(type)) return config->Progression.StartLevel;
    return 0;
}

int MapFacilitiesModel::CampfireLevel() const {
    if (const auto* campfire = GetFacility(eFacilityType::CampFire)) return campfire->Level();
    // Only the first such call warns, as the level may be asked often.
    if (!_warnedNoCampfire) {
        _warnedNoCampfire = true;
        engine::log::Warning("FACILITIES :: the campfire level was asked before a campfire was on the map; using the saved level");
    }
    return GetFacilityLevel(eFacilityType::CampFire);
}

// Needs both a save entry and a registered facility, otherwise nothing changes. With a last level
// of 5, a facility at 4 goes to 5; a further call leaves it at 5 but still asks for a write and
// raises the event.
void MapFacilitiesModel::UpgradeFacility(eFacilityType type) {
    const auto save = FindSave(type);
    const auto* facility = GetFacility(type);
    if (!save || !facility) return;
    // Done in 64 bits so that adding 1 to the largest 32-bit level cannot overflow.
    const auto next = std::min<std::int64_t>(static_cast<std::int64_t>(save->FacilityLevel) + 1, facility->MaxLevel());
    save->FacilityLevel = static_cast<std::int32_t>(std::max<std::int64_t>(next, 0));
    SavesUpdate();
    // Raised after the level is stored, since listeners such as FacilityVisuals read it back from
    // the model.
    OnFacilityLevelup.Raise(type);
}

}  // namespace campfire
