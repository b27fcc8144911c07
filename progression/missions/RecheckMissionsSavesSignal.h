#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Fits the saved sequence to the current mission list.
class RecheckMissionsSavesSignal : public engine::di::Signal<> {};

}  // namespace campfire
