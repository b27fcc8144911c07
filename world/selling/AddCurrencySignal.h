#pragma once

#include "engine/di/Signal.h"
#include "base/enums/eStorageItem.h"

namespace campfire {

// A reward of a currency (carousel gems, lucky-wheel prizes).
class AddCurrencySignal : public engine::di::Signal<eStorageItem, double> {};

}  // namespace campfire
