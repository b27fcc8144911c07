#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

class Survivor;
class Unit;

// Opens the survivor upgrade window on a survivor; the camera follows its unit (none: the
// camera stays where it is).
class SurvivorUpgradeWindowRequest : public AWindowRequest {
public:
    campfire::Survivor* Survivor = nullptr;
    campfire::Unit* Unit = nullptr;
};

}  // namespace campfire
