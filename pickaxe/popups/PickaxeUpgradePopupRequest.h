#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// The pickaxe's workshop.
class PickaxeUpgradePopupRequest : public AWindowRequest {};

}  // namespace campfire
