/*
 * Ties the shared resource income alert to the request raised on assignment.
 */
#pragma once

#include "ui/alerts/AResourceIncomeAlert.h"
#include "ui/alerts/ResourceAssignAlertRequest.h"

namespace campfire {

class ResourceAssignAlert : public AResourceIncomeAlert<ResourceAssignAlertRequest> {};

}  // namespace campfire
