/*
 * Gives a bar and damage amounts only to slimes whose maximum health is above kOneTapHealth; for
 * the others the bar stays hidden. Init caches the stats that the other methods read, so it must
 * run first. Progress is written when the bar is shown and after each amount.
 */
#include "units/healthbars/UnitHealthbarSlime.h"

#include "engine/assets/ComponentFields.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/healthbars/HealthbarController.h"

namespace campfire {

void UnitHealthbarSlime::ReadFields(UnitHealthbarSlime& c, const engine::ComponentFields& f) { f.ReadRef("_healthbar", c._healthbar); }

void UnitHealthbarSlime::Init(Unit* unit) {
    UnitHealthbar::Init(unit);
    _stats = _unitModules ? _unitModules->Stats : nullptr;
    if (!_healthbar) return;
    _healthbar->Init();
    if (_stats && _stats->HpMax() > kOneTapHealth)
        ShowHealth();
    else
        HideHealth();
}

void UnitHealthbarSlime::SetProgress() {
    if (_healthbar && _stats) _healthbar->SetProgress(_stats->HpCurrent() / _stats->HpMax(), _stats->HpCurrent(), _stats->HpMax());
}

void UnitHealthbarSlime::ShowHealth() {
    if (!_healthbar || !_stats || _stats->HpMax() <= kOneTapHealth) return;
    if (!_healthbar->Visible()) _healthbar->SetVisibility(true);
    SetProgress();
}

void UnitHealthbarSlime::HideHealth() {
    if (_healthbar && _healthbar->Visible()) _healthbar->SetVisibility(false);
}

void UnitHealthbarSlime::PushDamageValue(double damage, eSpecialEffect effect, bool negative) {
    if (!_healthbar || !_stats || _stats->HpMax() <= kOneTapHealth) return;
    _healthbar->PushDamageLabel(damage, effect, negative);
    // Reads the current health, so a hit must already be in the stats for the bar to show it.
    SetProgress();
}

void UnitHealthbarSlime::PushSpecial(eSpecialEffect effect) {
    // Not held to the health limit, unlike amounts.
    if (_healthbar) _healthbar->PushSpecial(effect);
}

}  // namespace campfire
