#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The next boss of the expedition.
class PickaxeBossPopupRequest : public AWindowRequest {};

}  // namespace campfire
