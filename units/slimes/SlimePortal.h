#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "units/slimes/MapSlimesModelSave.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

// Where the slimes of a wave come out of the ground; carries its entry of the running wave.
class SlimePortal : public engine::Component {
public:
    static void ReadFields(SlimePortal& c, const engine::ComponentFields& f);

    // Authored: where slimes come out (the portal itself when unset) and how far they land.
    engine::SceneObject* _exitPoint = nullptr;
    float _landingPointDistance = 2.f;

    engine::SceneObject& ExitPoint() const;
    float LandDistance() const { return _landingPointDistance; }
    const MapPortalInfo& PortalInfo() const { return _portalInfo; }
    void SetInfo(const MapPortalInfo& info) { _portalInfo = info; }
    const SlimeGroupGenInfo& GenerationInfo() const { return _portalInfo.GenerationInfo; }
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);

private:
    MapPortalInfo _portalInfo;
};

}  // namespace campfire
