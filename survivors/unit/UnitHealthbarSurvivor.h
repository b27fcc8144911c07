#pragma once

#include "engine/core/Subscription.h"
#include "units/core/UnitHealthbar.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class HealthbarSurvivorController;
class Survivor;
class SurvivorsModel;

// A survivor's bar: shows itself as soon as the survivor is hurt, pulses red when its health is
// gone, carries the survivor's level and the look of a boosted heal.
class UnitHealthbarSurvivor : public UnitHealthbar {
public:
    static void ReadFields(UnitHealthbarSurvivor& c, const engine::ComponentFields& f);

    HealthbarSurvivorController* _healthbar = nullptr;

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void Dispose() override;
    void ShowHealth() override;
    void HideHealth() override;
    void PushDamageValue(double damage, eSpecialEffect effect, bool negative) override;
    void PushSpecial(eSpecialEffect effect) override;
    void SetBoostState(bool boosted) override;

protected:
    void Update() override;

private:
    void OnLevelUp();

    SurvivorsModel* _survivors = nullptr;
    Survivor* _survivor = nullptr;
    engine::Subscription _levelToken;
};

}  // namespace campfire
