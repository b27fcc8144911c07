#pragma once

#include "engine/scene/Component.h"

namespace campfire {

class AMission;
class ResourcesModel;

// One face of the mission item; the item shows one at a time.
class MissionItemState : public engine::Component {
public:
    virtual void SetMissionData(AMission* mission, ResourcesModel* resourcesModel, bool completeOnStart);
    void Show(bool state);

    AMission* Mission() const { return _mission; }

protected:
    AMission* _mission = nullptr;
    ResourcesModel* _resourcesModel = nullptr;
};

}  // namespace campfire
