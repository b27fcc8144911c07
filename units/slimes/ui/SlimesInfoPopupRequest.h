#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the slimes info popup; no fields of its own.
class SlimesInfoPopupRequest : public AWindowRequest {};

}  // namespace campfire
