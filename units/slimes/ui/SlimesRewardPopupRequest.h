#pragma once

#include <cstdint>

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the wave-reward popup for the finished wave.
class SlimesRewardPopupRequest : public AWindowRequest {
public:
    std::int32_t SlimeWaveID = 0;
};

}  // namespace campfire
