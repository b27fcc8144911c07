#pragma once

#include "units/core/UnitHealthbar.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class HealthbarEnemyController;
class MapEnemiesModel;

// A map enemy's bar: shows itself as soon as the enemy is hurt, with the enemy's level.
class UnitHealthbarEnemy : public UnitHealthbar {
public:
    static void ReadFields(UnitHealthbarEnemy& c, const engine::ComponentFields& f);

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void ShowHealth() override;
    void HideHealth() override;
    void PushDamageValue(double damage, eSpecialEffect effect, bool negative) override;
    void PushSpecial(eSpecialEffect effect) override;

    HealthbarEnemyController* _healthbar = nullptr;

protected:
    void Update() override;

private:
    MapEnemiesModel* _enemies = nullptr;
};

}  // namespace campfire
