#pragma once

// The slot kinds sit with the shared enumerations, where the gear's configuration reads them.
#include "base/enums/eGachaItemType.h"
