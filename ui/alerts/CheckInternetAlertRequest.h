#pragma once

#include "ui/alerts/AlertRequest.h"

namespace campfire {

// The check-your-internet alert.
class CheckInternetAlertRequest : public AlertRequest {};

}  // namespace campfire
