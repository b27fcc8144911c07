#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the roster of all survivors.
class SurvivorsWindowRequest : public AWindowRequest {};

}  // namespace campfire
