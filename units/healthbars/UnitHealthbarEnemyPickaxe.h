#pragma once

#include "units/core/UnitHealthbar.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class HealthbarEnemyController;

// An expedition foe's bar: shown and hidden only when asked, its progress kept up each frame.
class UnitHealthbarEnemyPickaxe : public UnitHealthbar {
public:
    static void ReadFields(UnitHealthbarEnemyPickaxe& c, const engine::ComponentFields& f);

    void Init(Unit* unit) override;
    void ShowHealth() override;
    void HideHealth() override;
    void PushDamageValue(double damage, eSpecialEffect effect, bool negative) override;
    void PushSpecial(eSpecialEffect effect) override;

    HealthbarEnemyController* _healthbar = nullptr;

protected:
    void Update() override;
};

}  // namespace campfire
