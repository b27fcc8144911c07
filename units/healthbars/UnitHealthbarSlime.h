#pragma once

#include "units/core/UnitHealthbar.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class HealthbarController;
class UnitStats;

// A slime's bar: a slime one tap kills (at most 1.1 health) never shows a bar or an amount.
class UnitHealthbarSlime : public UnitHealthbar {
public:
    static constexpr float kOneTapHealth = 1.1f;

    static void ReadFields(UnitHealthbarSlime& c, const engine::ComponentFields& f);

    void Init(Unit* unit) override;
    void ShowHealth() override;
    void HideHealth() override;
    void PushDamageValue(double damage, eSpecialEffect effect, bool negative) override;
    void PushSpecial(eSpecialEffect effect) override;

    HealthbarController* _healthbar = nullptr;

private:
    void SetProgress();

    UnitStats* _stats = nullptr;
};

}  // namespace campfire
