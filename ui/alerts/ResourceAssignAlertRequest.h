#pragma once

#include <string>
#include "ui/alerts/AlertRequest.h"

namespace campfire {

// The income per second of a resource before and after survivors were assigned to it.
class ResourceAssignAlertRequest : public AlertRequest {
public:
    std::string ResourceIcon;  // sprite name
    double OldValue = 0;
    double CurrentValue = 0;
};

}  // namespace campfire
