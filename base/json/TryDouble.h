#pragma once

#include "base/json/TryNumber.h"

namespace campfire {

// The lenient double field (see TryNumber).
using TryDouble = TryNumber<double>;

}  // namespace campfire
