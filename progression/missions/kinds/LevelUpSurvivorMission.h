#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

class Survivor;

// A survivor's level; the go button opens his upgrade window.
class LevelUpSurvivorMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;

private:
    void Describe();
    Survivor* _survivor = nullptr;
};

}  // namespace campfire
