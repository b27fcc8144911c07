#pragma once

// The stat enumeration sits with the shared enumerations, where the gear catalogue reads it too.
#include "base/enums/eUnitStats.h"
