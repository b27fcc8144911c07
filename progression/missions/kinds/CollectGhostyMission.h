#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

// Souls tapped on the map; the go button flies the camera to one.
class CollectGhostyMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;
};

}  // namespace campfire
