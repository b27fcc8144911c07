#pragma once

#include "config/eCraftUpgradeType.h"
#include "engine/core/Subscription.h"
#include "units/core/UnitStats.h"

namespace engine {
class ComponentFields;
namespace particles {
class ParticleSystem;
}
}  // namespace engine

namespace campfire {

class ISurvivorCarouselBonuses;
class ISurvivorStatSources;
class Survivor;
class SurvivorsModel;

// A survivor unit's numbers, made from its survivor: processing time, capacity and gathering
// from its abilities, battle stats and health from its level; refreshed when those change.
class UnitStatsSurvivor : public UnitStats {
public:
    static void ReadFields(UnitStatsSurvivor& c, const engine::ComponentFields& f);

    // Shown while a move-speed bonus runs; may be absent.
    engine::particles::ParticleSystem* _speedParticles = nullptr;

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void Dispose() override;

    void UpdateStats();
    void UpdateSpeed();
    void UpdateProcessingTime();
    void UpdateCapacity();
    void UpdateResourceGathering();
    void OnBonusRewardUpdate();
    void OnPurchaseCraftUpgrade(eCraftUpgradeType type);
    void OnGearUpdated();

    const Survivor* SurvivorRecord() const { return _survivor; }

private:
    SurvivorsModel* _survivors = nullptr;
    ISurvivorCarouselBonuses* _carousel = nullptr;
    Survivor* _survivor = nullptr;
    ISurvivorStatSources* _sources = nullptr;
    engine::Subscription _abilityToken;
    engine::Subscription _templeToken;
    engine::Subscription _craftToken;
    engine::Subscription _gearToken;
    engine::Subscription _bonusToken;
};

}  // namespace campfire
