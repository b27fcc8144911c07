#pragma once

#include "survivors/campfire/ICampfireOffers.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ShopModel;

// A new campfire level opens the shop's offers that wait for it.
class ShopCampfireOffers : public ICampfireOffers {
public:
    explicit ShopCampfireOffers(engine::di::Injector& injector);
    void UnlockOffersByCampfire(int campfireLevel) override;

private:
    ShopModel& _shop;
};

}  // namespace campfire
