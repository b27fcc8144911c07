#pragma once

#include "ui/alerts/AlertRequest.h"

namespace campfire {

// The not-enough-coins alert (no code path of the game requests it).
class SoftCurrencyAlertRequest : public AlertRequest {};

}  // namespace campfire
