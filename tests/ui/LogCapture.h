#pragma once

#include "tests/support/LogCapture.h"

namespace campfire::test {
using LogCapture = ::testsupport::LogCapture;
}
