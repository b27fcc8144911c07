#pragma once

#include "config/eCarouselBonusType.h"
#include "engine/di/Signal.h"

namespace campfire {

// The player takes the carousel's offer: a video, then the bonus.
class CarouselBonusActivateSignal : public engine::di::Signal<eCarouselBonusType> {};

}  // namespace campfire
