#pragma once

namespace campfire {

// The shop's offers that a new campfire level opens. The shop sits above this folder and binds
// the answer; without it a level opens nothing.
class ICampfireOffers {
public:
    virtual ~ICampfireOffers() = default;
    virtual void UnlockOffersByCampfire(int campfireLevel) = 0;
};

}  // namespace campfire
