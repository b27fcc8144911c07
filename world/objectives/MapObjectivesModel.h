#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/MapDataObjectiveJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "world/objectives/MapObjective.h"
#include "world/objectives/MapObjectivesModelSave.h"

namespace engine {
class Component;
}

namespace campfire {

class MapFacilitiesModel;

// The repair jobs of the map: which are done, which are ready, and which zones are open.
// A zone counts as open unless the table holds it as closed.
class MapObjectivesModel : public ASavableModel<MapObjectivesModelSave> {
public:
    explicit MapObjectivesModel(engine::di::Injector& injector);
    MapObjectivesModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines, MapFacilitiesModel& facilities,
                       std::vector<MapDataObjectiveJson> configs);
    ~MapObjectivesModel() override;

    // None when the id is not configured: such a view stays inert.
    MapObjective* RegisterObjective(std::int32_t objectiveId, engine::Component* view);
    void UnregisterObjective(std::int32_t objectiveId);
    MapObjective* GetObjective(std::int32_t id) const;
    const MapDataObjectiveJson* GetObjectiveConfig(std::int32_t id) const;
    ObjectiveSaveData* GetSave(std::int32_t id) const;
    bool IsObjectiveCompleted(std::int32_t id) const;
    void CompleteObjective(std::int32_t id);

    bool IsZoneUnlocked(std::int32_t zoneId) const;
    std::vector<std::int32_t> GetUnlockedZones() const;
    const std::map<std::int32_t, bool>& ZoneTable() const { return _unlockZones; }

    engine::Event<MapObjective*> OnObjectiveUnlocked;
    engine::Event<MapObjective*> OnObjectiveCompleted;

private:
    void Start(std::vector<MapDataObjectiveJson> configs);
    ObjectiveSaveData& GetOrCreateSave(std::int32_t id);
    void UpdateZones();
    void OnFacilityLevelup(int type);

    MapFacilitiesModel& _facilities;
    std::map<std::int32_t, MapDataObjectiveJson> _mapObjetiveJsons;
    std::vector<std::unique_ptr<MapObjective>> _activeObjectives;
    int _campfireLevel = 0;
    std::map<std::int32_t, bool> _unlockZones;
    engine::Subscription _levelup;
};

}  // namespace campfire
