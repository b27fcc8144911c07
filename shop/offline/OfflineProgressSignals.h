#pragma once

#include "engine/di/Signal.h"

namespace campfire {

// Turns the counted time away into progress.
class CalculateOfflineProgressSignal : public engine::di::Signal<> {};
// Tutorials held back (by the offline popup) may start now.
class CheckStartTutorialsSignal : public engine::di::Signal<> {};

}  // namespace campfire
