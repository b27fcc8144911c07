#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// A craft upgrade of the campfire kind was activated: run the campfire upgrade.
class UpgradeCampfireSignal : public engine::di::Signal<> {};

}  // namespace campfire
