#pragma once

#include "base/enums/eLootBoxSubtype.h"
#include "base/enums/eLootBoxType.h"
#include "engine/di/Signal.h"

namespace campfire {

// Opens a loot box of the gear gacha of that kind and subtype.
class ShowGachaLootBoxSignal : public engine::di::Signal<eLootBoxType, eLootBoxSubtype> {};

}  // namespace campfire
