#pragma once

namespace campfire::Constants::Shop {

// Seconds a taken free offer needs to come back (8 hours).
inline constexpr float TimeToReloadFreeOffer = 28800.f;

}  // namespace campfire::Constants::Shop
