#pragma once

namespace campfire {

// What a lost boss fight asks of the shop, which sits above the expedition.
class IPickaxeGearUpOffer {
public:
    virtual ~IPickaxeGearUpOffer() = default;
    // Opens the gear-up special offer if one is available; false when none is.
    virtual bool TryOpenGearUpOffer() = 0;
};

}  // namespace campfire
