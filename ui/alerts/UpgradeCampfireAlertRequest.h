#pragma once

#include "ui/alerts/AlertRequest.h"

namespace campfire {

// The campfire level a feature needs.
class UpgradeCampfireAlertRequest : public AlertRequest {
public:
    int CampfireLevel = 0;
};

}  // namespace campfire
