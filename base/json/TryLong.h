#pragma once

#include "base/json/TryNumber.h"

namespace campfire {

// The lenient 64-bit integer field (see TryNumber).
using TryLong = TryNumber<std::int64_t>;

}  // namespace campfire
