#pragma once

#include "base/json/TryNumber.h"

namespace campfire {

// The lenient float field (see TryNumber).
using TryFloat = TryNumber<float>;

}  // namespace campfire
