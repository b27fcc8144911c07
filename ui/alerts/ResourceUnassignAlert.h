/*
 * Ties the shared resource income alert to the request raised on unassignment.
 */
#pragma once

#include "ui/alerts/AResourceIncomeAlert.h"
#include "ui/alerts/ResourceUnassignAlertRequest.h"

namespace campfire {

class ResourceUnassignAlert : public AResourceIncomeAlert<ResourceUnassignAlertRequest> {};

}  // namespace campfire
