/*
 * Keeps a survivor's health bar in step with its unit. The level comes by signal from the survivor
 * record that Init finds through the unit's ConfigID, while health is read from the unit's stats
 * in each Update. The bar itself is a reference from the asset fields and may be absent; the
 * display calls then do nothing.
 */
#include "survivors/unit/UnitHealthbarSurvivor.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/healthbars/HealthbarSurvivorController.h"

namespace campfire {

void UnitHealthbarSurvivor::ReadFields(UnitHealthbarSurvivor& c, const engine::ComponentFields& f) { f.ReadRef("_healthbar", c._healthbar); }

void UnitHealthbarSurvivor::Inject(engine::di::Injector& injector) { _survivors = &injector.Get<SurvivorsModel>(); }

void UnitHealthbarSurvivor::Init(Unit* unit) {
    UnitHealthbar::Init(unit);
    if (_healthbar) _healthbar->Init();
    _survivor = _survivors && unit ? _survivors->GetSurvivor(unit->ConfigID) : nullptr;
    // Reset before the null check: if the unit now has no survivor record, no new token replaces
    // the old one, and the earlier survivor's level-ups would still arrive.
    _levelToken.Reset();
    if (_survivor) {
        _levelToken = _survivor->OnLevelUp.Subscribe([this] { OnLevelUp(); });
        // The signal tells only of later changes, so the present level is written once by hand.
        OnLevelUp();
    }
}

void UnitHealthbarSurvivor::Dispose() { _levelToken.Reset(); }

void UnitHealthbarSurvivor::OnLevelUp() {
    if (_healthbar && _survivor) _healthbar->SetLevel(_survivor->Level());
}

void UnitHealthbarSurvivor::ShowHealth() {
    if (!_healthbar || !_unitModules || !_unitModules->Stats) return;
    if (!_healthbar->Visible()) _healthbar->SetVisibility(true);
    const UnitStats& stats = *_unitModules->Stats;
    _healthbar->SetProgress(stats.HpCurrent() / stats.HpMax(), stats.HpCurrent(), stats.HpMax());
}

void UnitHealthbarSurvivor::HideHealth() {
    if (_healthbar && _healthbar->Visible()) _healthbar->SetVisibility(false);
}

void UnitHealthbarSurvivor::PushDamageValue(double damage, eSpecialEffect effect, bool negative) {
    if (_healthbar) _healthbar->PushDamageLabel(damage, effect, negative);
}

void UnitHealthbarSurvivor::PushSpecial(eSpecialEffect effect) {
    if (_healthbar) _healthbar->PushSpecial(effect);
}

void UnitHealthbarSurvivor::SetBoostState(bool boosted) {
    if (_healthbar) _healthbar->SetBoostState(boosted);
}

void UnitHealthbarSurvivor::Update() {
    // The bar is only seen on the screen and nothing reads it back: where nothing draws, it is
    // not kept up each frame.
    if (GetRuntime().NothingDraws()) return;
    if (!_healthbar || !_unitModules || !_unitModules->Stats) return;
    const UnitStats& stats = *_unitModules->Stats;
    // A maximum of zero counts as empty and avoids the division. With 30 of 120 the share is 0.25:
    // the bar is shown and filled to a quarter. With 0 of 120 the empty animation starts as well.
    // Nothing here hides the bar; that is left to HideHealth.
    const float p = stats.HpMax() > 0.f ? stats.HpCurrent() / stats.HpMax() : 0.f;
    if (p < 1.f && !_healthbar->Visible()) _healthbar->SetVisibility(true);
    // Asked first so that the animation is not started again on each frame at zero health.
    if (p <= 0.f && !_healthbar->IsInEmptyState()) _healthbar->SetEmptyHpAnimation(true);
    if (p < 1.f) _healthbar->SetProgress(p, stats.HpCurrent(), stats.HpMax());
}

}  // namespace campfire
