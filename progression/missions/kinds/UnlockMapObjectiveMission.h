#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

// A map objective completed; the go button flies to it and opens its popup.
class UnlockMapObjectiveMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;

private:
    void Describe();
};

}  // namespace campfire
