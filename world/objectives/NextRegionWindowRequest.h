#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the next-region announcement.
class NextRegionWindowRequest : public AWindowRequest {};

}  // namespace campfire
