#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

// Level-ups of any survivor; the go button opens the roster.
class RankUpSurvivorsMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;
};

}  // namespace campfire
