#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// True: the top bar's counters draw above an open popup.
class ShowHUDAbovePopupSignal : public engine::di::Signal<bool> {};

}  // namespace campfire
