#pragma once

#include "progression/missions/kinds/CollectResourcesMission.h"

namespace campfire {

// Gathered resources: the go button opens the management window on the resource, or its unlock.
class CollectRawResourcesMission : public CollectResourcesMission {
public:
    void FocusOnMissionTarget() override;
};

}  // namespace campfire
