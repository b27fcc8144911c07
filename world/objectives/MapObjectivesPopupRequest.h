#pragma once

#include <cstdint>

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the requirements popup over the objective with that id.
class MapObjectivesPopupRequest : public AWindowRequest {
public:
    std::int32_t ObjectiveID = 0;
};

}  // namespace campfire
