#pragma once

namespace campfire {

// Which counter a flying reward goes to.
enum class eParticleAnimationType : int {
    SoftCurrency = 0,
    HardCurrency = 1,
    Resource = 2,
    World_SoftCurrency = 3,
    PickaxeCurrency = 4,
    AdTicketCurrency = 5,
    SpeedUpTokenCurrency = 6,
};

}  // namespace campfire
