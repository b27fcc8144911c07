/*
 * Joins the configured objectives with their saved completion and tells listeners when one becomes
 * ready or is done. Start builds the zone table from both and then follows the campfire level.
 * Views register to get a MapObjective, which the model owns until it is unregistered and whose
 * Completed reads the save entry itself. CompleteObjective checks no price;
 * CompleteMapObjectiveCommand does that before calling it.
 */
#include "world/objectives/MapObjectivesModel.h"

#include <algorithm>

#include "core/configs/LocalConfigsService.h"
#include "engine/log/Log.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

namespace {
// A missing list gives a model without objectives, where every view stays inert.
std::vector<MapDataObjectiveJson> ReadConfigs(engine::di::Injector& injector) {
    auto list = injector.Get<LocalConfigsService>().GetConfigList<MapDataObjectiveJson>(1);
    return list ? *list : std::vector<MapDataObjectiveJson>{};
}
}  // namespace

MapObjectivesModel::MapObjectivesModel(engine::di::Injector& injector)
    : ASavableModel(injector), _facilities(injector.Get<MapFacilitiesModel>()) {
    Start(ReadConfigs(injector));
}

MapObjectivesModel::MapObjectivesModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines,
                                       MapFacilitiesModel& facilities, std::vector<MapDataObjectiveJson> configs)
    : ASavableModel(saves, coroutines), _facilities(facilities) {
    Start(std::move(configs));
}

// The facilities model may go first at shut-down; the handler checks this model still lives.
MapObjectivesModel::~MapObjectivesModel() = default;

void MapObjectivesModel::Start(std::vector<MapDataObjectiveJson> configs) {
    // Keeps the document order, which the map loses by sorting on the id; save entries and zones
    // are set up in this order.
    std::vector<std::int32_t> order;
    for (auto& c : configs) {
        if (_mapObjetiveJsons.contains(c.ObjectiveID)) {
            engine::log::Error("OBJECTIVES :: objective " + std::to_string(c.ObjectiveID) +
                               " is configured twice; the first entry is kept");
            continue;
        }
        order.push_back(c.ObjectiveID);
        _mapObjetiveJsons.emplace(c.ObjectiveID, std::move(c));
    }
    // Loading comes before GetOrCreateSave, so that a finished objective is found with its saved
    // state and does not get a new, open entry.
    SavesLoad();
    // Zones 0 and 1 start open, but an objective configured to unlock one of them replaces that
    // with its own state.
    _unlockZones = {{0, true}, {1, true}};
    for (std::int32_t id : order) {
        const auto& save = GetOrCreateSave(id);
        _unlockZones[_mapObjetiveJsons.at(id).Info.UnlocksZone] = save.Completed;
    }
    // Objectives registered later are checked against this stored level, so it is read before any
    // view can register.
    _campfireLevel = _facilities.GetFacilityLevel(eFacilityType::CampFire);
    _levelup = _facilities.OnFacilityLevelup.Subscribe([this](eFacilityType type) { OnFacilityLevelup(static_cast<int>(type)); });
}

// The reference points into the saved list and holds only until another entry is added. A new
// entry starts as not completed and is saved at once.
ObjectiveSaveData& MapObjectivesModel::GetOrCreateSave(std::int32_t id) {
    if (auto* save = GetSave(id)) return *save;
    SaveData->Objectives.push_back({id, false});
    // The registered objectives point into the list; re-point them after it grew.
    for (auto& o : _activeObjectives)
        if (auto* s = GetSave(o->ConfigID())) o->Rebind(*s);
    SavesUpdate();
    return SaveData->Objectives.back();
}

MapObjective* MapObjectivesModel::RegisterObjective(std::int32_t objectiveId, engine::Component* view) {
    const auto* config = GetObjectiveConfig(objectiveId);
    if (!config) {
        engine::log::Warning("OBJECTIVES :: objective view " + std::to_string(objectiveId) + " is not configured; it stays inert");
        return nullptr;
    }
    auto& save = GetOrCreateSave(objectiveId);
    auto objective = std::make_unique<MapObjective>(*config, save, view);
    // Sets the ready flag without raising OnObjectiveUnlocked; the view reads the state from the
    // returned objective.
    objective->CheckUnlock(_campfireLevel);
    // Adds the zone only if the table lacks it; a state already there is kept.
    _unlockZones.try_emplace(config->Info.UnlocksZone, save.Completed);
    _activeObjectives.push_back(std::move(objective));
    return _activeObjectives.back().get();
}

// Destroys the MapObjective, so pointers to it end here. The save entry stays, and an unknown id
// does nothing.
void MapObjectivesModel::UnregisterObjective(std::int32_t objectiveId) {
    const auto it = std::find_if(_activeObjectives.begin(), _activeObjectives.end(),
                                 [&](const auto& o) { return o->ConfigID() == objectiveId; });
    if (it != _activeObjectives.end()) _activeObjectives.erase(it);
}

// Searches registered objectives only; GetSave also finds those without a view.
MapObjective* MapObjectivesModel::GetObjective(std::int32_t id) const {
    for (const auto& o : _activeObjectives)
        if (o->ConfigID() == id) return o.get();
    return nullptr;
}

const MapDataObjectiveJson* MapObjectivesModel::GetObjectiveConfig(std::int32_t id) const {
    const auto it = _mapObjetiveJsons.find(id);
    return it == _mapObjetiveJsons.end() ? nullptr : &it->second;
}

ObjectiveSaveData* MapObjectivesModel::GetSave(std::int32_t id) const {
    for (auto& s : SaveData->Objectives)
        if (s.ObjectiveID == id) return &s;
    return nullptr;
}

bool MapObjectivesModel::IsObjectiveCompleted(std::int32_t id) const {
    const auto* save = GetSave(id);
    return save && save->Completed;
}

// The save and the zones are updated before the event, so listeners already see the new state. The
// event carries null when the objective has no view, and handlers must check for that.
void MapObjectivesModel::CompleteObjective(std::int32_t id) {
    auto* save = GetSave(id);
    if (!save) return;
    save->Completed = true;
    SavesUpdate();
    UpdateZones();
    OnObjectiveCompleted.Raise(GetObjective(id));
}

void MapObjectivesModel::UpdateZones() {
    for (const auto& o : _activeObjectives) _unlockZones[o->Info().UnlocksZone] = o->Completed();
}

bool MapObjectivesModel::IsZoneUnlocked(std::int32_t zoneId) const {
    const auto it = _unlockZones.find(zoneId);
    return it == _unlockZones.end() || it->second;
}

// Lists the open zones of the table in ascending order. A zone the table does not know is left out
// here, although IsZoneUnlocked calls it open.
std::vector<std::int32_t> MapObjectivesModel::GetUnlockedZones() const {
    std::vector<std::int32_t> zones;
    for (const auto& [zone, open] : _unlockZones)
        if (open) zones.push_back(zone);
    return zones;
}

// Handlers of OnObjectiveUnlocked run inside this loop and must not register or unregister
// objectives, since that changes the list being walked.
void MapObjectivesModel::OnFacilityLevelup(int type) {
    if (type != static_cast<int>(eFacilityType::CampFire)) return;
    _campfireLevel = _facilities.GetFacilityLevel(eFacilityType::CampFire);
    for (const auto& o : _activeObjectives) {
        // CheckUnlock reports a change in either direction; skipping the ready ones means that
        // true can only stand for newly ready.
        if (o->Completed() || o->ReadyToComplete()) continue;
        if (o->CheckUnlock(_campfireLevel)) OnObjectiveUnlocked.Raise(o.get());
    }
}

}  // namespace campfire
