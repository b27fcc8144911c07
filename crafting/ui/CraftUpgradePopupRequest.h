#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class CraftUpgrade;

// Opens the popup of one node of the craft-upgrade tree.
class CraftUpgradePopupRequest : public AWindowRequest {
public:
    const campfire::CraftUpgrade* CraftUpgrade = nullptr;
};

}  // namespace campfire
