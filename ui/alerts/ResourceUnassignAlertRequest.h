#pragma once

#include "ui/alerts/ResourceAssignAlertRequest.h"

namespace campfire {

// The same after survivors were taken away.
class ResourceUnassignAlertRequest : public ResourceAssignAlertRequest {};

}  // namespace campfire
