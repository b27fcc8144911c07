#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class CraftUpgrade;

// Opens the craft-upgrade tree, focused on a node when one is given.
class CraftUpgradesWindowRequest : public AWindowRequest {
public:
    const CraftUpgrade* FocusUpgrade = nullptr;
};

}  // namespace campfire
