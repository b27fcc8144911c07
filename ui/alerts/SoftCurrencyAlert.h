#pragma once

#include "ui/alerts/ABasicAlert.h"
#include "ui/alerts/SoftCurrencyAlertRequest.h"

namespace campfire {

// Fixed template content.
class SoftCurrencyAlert : public ABasicAlert<SoftCurrencyAlertRequest> {};

}  // namespace campfire
