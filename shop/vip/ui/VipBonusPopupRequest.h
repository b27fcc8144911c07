#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the VIP bonus popup; no fields of its own.
class VipBonusPopupRequest : public AWindowRequest {};

}  // namespace campfire
