#pragma once

#include "base/enums/eLootBoxType.h"
#include "engine/di/Signal.h"

namespace campfire {

// Puts the model of that kind of box before the loot-box camera.
class ShowGachaLootBoxRenderSignal : public engine::di::Signal<eLootBoxType> {};

}  // namespace campfire
