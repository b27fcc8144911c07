#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the lucky wheel; no fields of its own.
class LuckyWheelWindowRequest : public AWindowRequest {};

}  // namespace campfire
