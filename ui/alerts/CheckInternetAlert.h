#pragma once

#include "ui/alerts/ABasicAlert.h"
#include "ui/alerts/CheckInternetAlertRequest.h"

namespace campfire {

// Fixed template content.
class CheckInternetAlert : public ABasicAlert<CheckInternetAlertRequest> {};

}  // namespace campfire
