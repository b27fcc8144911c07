#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the list of every observatory resource's craft time now and at the last level.
class ObservatoryBenefitsRequest : public AWindowRequest {};

}  // namespace campfire
