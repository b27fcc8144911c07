#pragma once

#include "ui/json/TryNumber.h"

namespace campfire {

// The lenient double field (see TryNumber).
using TryDouble = TryNumber<double>;

}  // namespace campfire
