#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"
#include "world/selling/SellResourceData.h"

namespace campfire {

class ResourcesModel;
class ShowHUDParticleAnimationSignal;
class StorageModel;

// The last step of a sale: the coins go to the wallet at once, the units leave storage and
// the sale is reported. A sale of more than is stored sells what is there, for its share of
// the income, so no coins are made from nothing.
class SellResourceCommand : public engine::di::Command {
public:
    SellResourceCommand(engine::di::Injector& injector, const SellResourceData& data);
    void Execute() override;

    // Coin particles to fly for an income: the whole part below 4, else 4.
    static int ParticleCount(double income);

private:
    StorageModel& _storage;
    ResourcesModel& _resources;
    ShowHUDParticleAnimationSignal* _particles = nullptr;
    SellResourceData _data;
};

}  // namespace campfire
