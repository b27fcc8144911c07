#pragma once

#include "pickaxe/commands/IPickaxeGearUpOffer.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ShopModel;

// The shop's answer to a lost boss fight: its first open gear-up special offer, queued.
class ShopPickaxeGearUpOffer : public IPickaxeGearUpOffer {
public:
    explicit ShopPickaxeGearUpOffer(engine::di::Injector& injector);
    bool TryOpenGearUpOffer() override;

private:
    engine::di::Injector& _injector;
    ShopModel& _shop;
};

}  // namespace campfire
