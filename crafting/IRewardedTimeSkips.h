#pragma once

// Lives in core, where every subsystem that skips time can reach it.
#include "core/rewarded/IRewardedTimeSkips.h"
