#pragma once

#include "tests/support/ScratchFolder.h"

namespace engine::platform::testing {
using ScratchFolder = ::testsupport::ScratchFolder;
}
