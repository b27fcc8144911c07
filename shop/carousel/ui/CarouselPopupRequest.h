#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the popup of the carousel's current offer; no fields of its own.
class CarouselPopupRequest : public AWindowRequest {};

}  // namespace campfire
