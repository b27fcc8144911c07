#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

// A resource sold; the go button opens the storage on its tab.
class SellResourceMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;
    void FocusOnMissionTarget() override;

private:
    void Describe();
};

}  // namespace campfire
