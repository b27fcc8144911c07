#include "world/map/MapsModel.h"

#include <algorithm>

#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "engine/log/Log.h"
#include "base/json/TryEnum.h"

namespace campfire {

namespace {

std::vector<MapsConfigJson> ReadConfigs(engine::di::Injector& injector) {
    const auto list = injector.Get<LocalConfigsService>().GetConfigList<MapsConfigJson>();
    if (!list) {
        engine::log::Error("MAPS :: the \"MapsConfig\" document is missing or unreadable; the island has no regions");
        return {};
    }
    return *list;
}

}  // namespace

MapsModel::MapsModel(engine::di::Injector& injector) : ASavableModel(injector), _configs(ReadConfigs(injector)) { Start(); }

MapsModel::MapsModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines, std::vector<MapsConfigJson> configs)
    : ASavableModel(saves, coroutines), _configs(std::move(configs)) {
    Start();
}

void MapsModel::Start() {
    // A region of a kind the game does not have, or a second region under one id, is a content
    // fault; the save must never come to name it.
    std::vector<std::int32_t> ids;
    std::erase_if(_configs, [&ids](const MapsConfigJson& c) {
        const auto type = static_cast<std::int64_t>(c.MapType);
        const bool known = type != 0 && std::any_of(EnumInfo<eGameMaps>::Entries().begin(), EnumInfo<eGameMaps>::Entries().end(),
                                                    [type](const EnumEntry& e) { return e.value == type; });
        const bool repeated = std::find(ids.begin(), ids.end(), c.MapID) != ids.end();
        if (known && !repeated) {
            ids.push_back(c.MapID);
            return false;
        }
        engine::log::Error("MAPS :: \"MapsConfig\" entry " + c.ToString() +
                           (known ? " repeats an earlier map id" : " names no map the game has") + "; it is left out");
        return true;
    });
    SavesLoad();
    // A record made here names no map yet and takes the first one below; a stored one is checked
    // whatever its "fresh" flag says.
    if (!SaveData->FreshSave || SaveData->CurrentMap != eGameMaps::Undefined) CheckRanges();
    if (SaveData->CurrentMap == eGameMaps::Undefined) {
        // The crash site, or the first region the content configures when it has none.
        const bool crashSite = _configs.empty() || std::any_of(_configs.begin(), _configs.end(), [](const MapsConfigJson& c) {
                                   return c.MapType == eGameMaps::CrashSite;
                               });
        SaveData->CurrentMap = crashSite ? eGameMaps::CrashSite : _configs.front().MapType;
        UpdateCurrentMapID(false);
        SavesUpdate();
    }
}

// The region and its id must name a configured map: the id follows the region, or the region
// the id; with neither configured there is no sane map to go on with, and every later start
// would find no campfire and no deposits.
void MapsModel::CheckRanges() {
    if (_configs.empty()) return;  // nothing to check against; already logged
    const auto byMap = std::find_if(_configs.begin(), _configs.end(),
                                    [this](const MapsConfigJson& c) { return c.MapType == SaveData->CurrentMap; });
    const auto byId = std::find_if(_configs.begin(), _configs.end(),
                                   [this](const MapsConfigJson& c) { return c.MapID == SaveData->CurrentMapID; });
    SaveRangeCheck check("MapsModelSave");
    if (byMap != _configs.end()) {
        check.Within("mapId", SaveData->CurrentMapID, byMap->MapID, byMap->MapID);
    } else if (byId != _configs.end()) {
        check.Fix("map", std::to_string(static_cast<std::int64_t>(SaveData->CurrentMap)),
                  std::to_string(static_cast<std::int64_t>(byId->MapType)));
        SaveData->CurrentMap = byId->MapType;
    } else {
        SavesSetAside("its map " + std::to_string(static_cast<std::int64_t>(SaveData->CurrentMap)) + " and map id " +
                      std::to_string(SaveData->CurrentMapID) + " are not configured");
        return;
    }
    if (check.Report()) SavesUpdate();
}

const MapsConfigJson* MapsModel::CurrentConfig() const {
    for (const auto& c : _configs)
        if (c.MapType == SaveData->CurrentMap) return &c;
    if (!_warnedNoRegion) {
        _warnedNoRegion = true;
        engine::log::Error("MAPS :: \"MapsConfig\" has no entry for " + TryEnum<eGameMaps>::Text(SaveData->CurrentMap) +
                           "; the region has no zones");
    }
    return nullptr;
}

std::vector<std::int32_t> MapsModel::GetMapIDs() const {
    std::vector<std::int32_t> ids;
    ids.reserve(_configs.size());
    for (const auto& c : _configs) ids.push_back(c.MapID);
    return ids;
}

const std::vector<MapZoneJson>& MapsModel::GetZonesInfo() const {
    static const std::vector<MapZoneJson> none;
    const auto* c = CurrentConfig();
    return c ? c->Zones : none;
}

const MapCommonJson& MapsModel::GetMapCommonData() const {
    static const MapCommonJson none;
    const auto* c = CurrentConfig();
    return c ? c->Common : none;
}

void MapsModel::SetNextMap() {
    const auto current = static_cast<std::int64_t>(SaveData->CurrentMap);
    for (const auto& entry : EnumInfo<eGameMaps>::Entries()) {
        if (entry.value > current) {
            SaveData->CurrentMap = static_cast<eGameMaps>(entry.value);
            break;
        }
    }
    SavesUpdate();
}

void MapsModel::UpdateCurrentMapID(bool save) {
    if (const auto* c = CurrentConfig()) SaveData->CurrentMapID = c->MapID;
    if (save) SavesUpdate();
}

}  // namespace campfire
