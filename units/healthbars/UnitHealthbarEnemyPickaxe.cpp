/*
 * Links a foe's stats to its bar without deciding when the bar is seen: after Init has hidden it,
 * only ShowHealth and HideHealth change that. Update passes the health ratio on each frame, hidden
 * or not, and the bar drops repeats of the same value. Labels are passed straight through.
 */
#include "units/healthbars/UnitHealthbarEnemyPickaxe.h"

#include "engine/assets/ComponentFields.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/healthbars/HealthbarEnemyController.h"

namespace campfire {

void UnitHealthbarEnemyPickaxe::ReadFields(UnitHealthbarEnemyPickaxe& c, const engine::ComponentFields& f) {
    f.ReadRef("_healthbar", c._healthbar);
}

void UnitHealthbarEnemyPickaxe::Init(Unit* unit) {
    UnitHealthbar::Init(unit);
    if (_healthbar) _healthbar->Init();
}

void UnitHealthbarEnemyPickaxe::ShowHealth() {
    if (!_healthbar || !_unitModules || !_unitModules->Stats) return;
    // Asked first, so repeated calls do not start the show animation again on a visible bar.
    if (!_healthbar->Visible()) _healthbar->SetVisibility(true);
    const UnitStats& stats = *_unitModules->Stats;
    _healthbar->SetProgress(stats.HpCurrent() / stats.HpMax(), stats.HpCurrent(), stats.HpMax());
}

void UnitHealthbarEnemyPickaxe::HideHealth() {
    if (_healthbar && _healthbar->Visible()) _healthbar->SetVisibility(false);
}

void UnitHealthbarEnemyPickaxe::PushDamageValue(double damage, eSpecialEffect effect, bool negative) {
    if (_healthbar) _healthbar->PushDamageLabel(damage, effect, negative);
}

void UnitHealthbarEnemyPickaxe::PushSpecial(eSpecialEffect effect) {
    if (_healthbar) _healthbar->PushSpecial(effect);
}

void UnitHealthbarEnemyPickaxe::Update() {
    if (!_healthbar || !_unitModules || !_unitModules->Stats) return;
    const UnitStats& stats = *_unitModules->Stats;
    // A ratio of 0 is passed on too, so the bar empties with the last hit.
    _healthbar->SetProgress(stats.HpCurrent() / stats.HpMax(), stats.HpCurrent(), stats.HpMax());
}

}  // namespace campfire
