#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ShopOffer;

// Every offer of this game is paid in game currency, granted at once, or free, so there is no
// store purchase to hand back: the command says so and changes nothing.
class RestoreShopOfferCommand : public engine::di::Command {
public:
    RestoreShopOfferCommand(engine::di::Injector& injector, ShopOffer* const& offer);
    void Execute() override;

private:
    ShopOffer* _offer;
};

}  // namespace campfire
