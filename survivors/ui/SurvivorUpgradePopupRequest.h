#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class Survivor;

// Opens the survivor upgrade popup over the survivors window.
class SurvivorUpgradePopupRequest : public AWindowRequest {
public:
    campfire::Survivor* Survivor = nullptr;
};

}  // namespace campfire
