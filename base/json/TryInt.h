#pragma once

#include "base/json/TryNumber.h"

namespace campfire {

// The lenient 32-bit integer field (see TryNumber).
using TryInt = TryNumber<std::int32_t>;

}  // namespace campfire
