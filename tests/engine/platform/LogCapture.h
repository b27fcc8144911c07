#pragma once

#include "tests/support/LogCapture.h"

namespace engine::platform::testing {
using LogCapture = ::testsupport::LogCapture;
}
