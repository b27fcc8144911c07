#pragma once

#include <glm/glm.hpp>

#include "config/MapDataObjectiveJson.h"
#include "world/objectives/MapObjectivesModelSave.h"

namespace engine {
class Component;
}

namespace campfire {

// A registered objective: its configuration, save entry and view.
class MapObjective {
public:
    MapObjective(const MapDataObjectiveJson& json, ObjectiveSaveData& save, engine::Component* view)
        : _json(json), _save(&save), _view(view) {}

    std::int32_t ConfigID() const { return _save->ObjectiveID; }
    bool Completed() const { return _save->Completed; }
    bool ReadyToComplete() const { return !Completed() && _readyToComplete; }
    glm::vec3 Position() const;
    const ObjectiveInfoJson& Info() const { return _json.Info; }
    const std::optional<ObjectiveItemsJson>& Rewards() const { return _json.Reward; }
    const ObjectiveItemsJson& Require() const { return _json.Require; }
    engine::Component* View() const { return _view; }

    // Ready from the campfire level on; true when that changed the flag.
    bool CheckUnlock(int campfireLevel);
    void Rebind(ObjectiveSaveData& save) { _save = &save; }

private:
    MapDataObjectiveJson _json;
    ObjectiveSaveData* _save;
    engine::Component* _view;
    bool _readyToComplete = false;
};

}  // namespace campfire
