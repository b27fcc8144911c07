#pragma once

#include "progression/missions/kinds/CollectResourcesMission.h"

namespace campfire {

// Workshop items: the go button opens the workshop.
class ProduceItemsMission : public CollectResourcesMission {
public:
    void FocusOnMissionTarget() override;
};

}  // namespace campfire
