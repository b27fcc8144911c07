#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The boss won.
class PickaxeBossDefeatPopupRequest : public AWindowRequest {};

}  // namespace campfire
