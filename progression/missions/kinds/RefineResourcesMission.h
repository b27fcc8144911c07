#pragma once

#include "progression/missions/kinds/CollectResourcesMission.h"

namespace campfire {

// Refined resources: the go button opens the refinery.
class RefineResourcesMission : public CollectResourcesMission {
public:
    void FocusOnMissionTarget() override;
};

}  // namespace campfire
