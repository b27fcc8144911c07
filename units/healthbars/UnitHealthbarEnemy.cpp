#include "units/healthbars/UnitHealthbarEnemy.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/healthbars/HealthbarEnemyController.h"
#include "world/enemies/MapEnemiesModel.h"

namespace campfire {

void UnitHealthbarEnemy::ReadFields(UnitHealthbarEnemy& c, const engine::ComponentFields& f) { f.ReadRef("_healthbar", c._healthbar); }

void UnitHealthbarEnemy::Inject(engine::di::Injector& injector) {
    _enemies = injector.TryGet<MapEnemiesModel>();  // none off the island: the bar shows no level
}

void UnitHealthbarEnemy::Init(Unit* unit) {
    UnitHealthbar::Init(unit);
    if (!_healthbar) return;
    _healthbar->Init();
    if (_enemies && unit)
        if (const MapEnemy* enemy = _enemies->GetEnemy(unit->UniqID)) _healthbar->SetLevel(enemy->Level);
}

void UnitHealthbarEnemy::ShowHealth() {
    if (!_healthbar || !_unitModules || !_unitModules->Stats) return;
    if (!_healthbar->Visible()) _healthbar->SetVisibility(true);
    const UnitStats& stats = *_unitModules->Stats;
    _healthbar->SetProgress(stats.HpCurrent() / stats.HpMax(), stats.HpCurrent(), stats.HpMax());
}

void UnitHealthbarEnemy::HideHealth() {
    if (_healthbar && _healthbar->Visible()) _healthbar->SetVisibility(false);
}

void UnitHealthbarEnemy::PushDamageValue(double damage, eSpecialEffect effect, bool negative) {
    if (_healthbar) _healthbar->PushDamageLabel(damage, effect, negative);
}

void UnitHealthbarEnemy::PushSpecial(eSpecialEffect effect) {
    if (_healthbar) _healthbar->PushSpecial(effect);
}

// Hurt but alive: the bar shows by itself; at 0 it keeps the last progress above 0.
void UnitHealthbarEnemy::Update() {
    // The bar is only seen on the screen and nothing reads it back: where nothing draws, it is
    // not kept up each frame.
    if (GetRuntime().NothingDraws()) return;
    if (!_healthbar || !_unitModules || !_unitModules->Stats) return;
    const UnitStats& stats = *_unitModules->Stats;
    const float p = stats.HpCurrent() / stats.HpMax();
    if (p > 0.f && p < 1.f) {
        if (!_healthbar->Visible()) _healthbar->SetVisibility(true);
        _healthbar->SetProgress(p, stats.HpCurrent(), stats.HpMax());
    }
}

}  // namespace campfire
