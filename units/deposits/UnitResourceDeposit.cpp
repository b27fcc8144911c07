/*
 * Runs a deposit whose resource is an animal, switching between the live unit and its carcass.
 * Init sets the unit's stats and lets CheckUnit match the scene to the stored progress.
 * PacifyResource kills the animal and shows the carcass where it stood, and OnColldownEnd reverses
 * this. The unit's health is the shared state, since IsDead is read from it.
 */
#include "units/deposits/UnitResourceDeposit.h"

#include "config/eUnitStats.h"
#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "world/deposits/MapDeposit.h"

namespace campfire {

void UnitResourceDeposit::ReadFields(UnitResourceDeposit& c, const engine::ComponentFields& f) {
    MobileResourceDeposit::ReadFields(c, f);
    f.ReadRef("_unit", c._unit);
    f.ReadObject("_meatStorage", c._meatStorage);
    f.ReadRef("_transitionVfx", c._transitionVfx);
}

// Gatherers are sent to the animal, which may have walked away from the deposit's own place.
engine::Transform& UnitResourceDeposit::TargetTransform() const { return _unit ? _unit->GetTransform() : GetTransform(); }

void UnitResourceDeposit::Init() {
    MobileResourceDeposit::Init();
    if (!_unit) {
        engine::log::Warning("DEPOSITS :: the animal deposit " + Object().Path() + " has no animal; it stays a plain deposit");
        return;
    }
    InitUnitData();
    CheckUnit();
}

void UnitResourceDeposit::InitUnitData() {
    auto& stats = *_unit->Controllers().Stats;
    stats.OverrideStat(eUnitStats::Speed, UnitStat(_moveSpeed));
    stats.OverrideStat(eUnitStats::Range, UnitStat(_moveRadius));
    stats.OverrideStat(eUnitStats::Capacity, UnitStat(_capacity));
    // No unit configuration gives animals their health yet: alive means one health, as after a refill.
    if (stats.GetStat(eUnitStats::Health).Max <= 0.f) stats.OverrideStat(eUnitStats::Health, UnitStat(1.f));
}

bool UnitResourceDeposit::UnitHasHealth() const { return _unit && _unit->Controllers().Stats->GetStat(eUnitStats::Health).Current > 0.f; }

void UnitResourceDeposit::Kill() {
    auto& stats = *_unit->Controllers().Stats;
    // One more than the current health, so the hit exceeds what is left: at health 1 it deals 2.
    stats.HitUnit(stats.GetStat(eUnitStats::Health).Current + 1.f);
}

void UnitResourceDeposit::CheckUnit() {
    if (!_unit || !DepositData()) return;
    const auto [current, max] = DepositData()->GetProgression();
    // Only a full stock means a live animal. At 5 of 5 the carcass is hidden; at 3 of 5 the animal
    // was caught earlier, so it is hidden and killed and the carcass shown.
    if (current >= max) {
        if (_meatStorage) _meatStorage->SetActive(false);
        return;
    }
    if (_meatStorage) _meatStorage->SetActive(true);
    _unit->Object().SetActive(false);
    Kill();
}

void UnitResourceDeposit::PacifyResource(engine::Component* /*byUnit*/) {
    if (!_unit) return;
    Kill();
    if (_meatStorage) {
        _meatStorage->SetActive(true);
        _meatStorage->GetTransform().SetPosition(_unit->GetTransform().Position());
    }
    _unit->Object().SetActive(false);
    if (_transitionVfx) {
        // Clearing first removes particles left from an earlier catch before the effect starts
        // again.
        _transitionVfx->Clear();
        _transitionVfx->Play();
    }
}

void UnitResourceDeposit::OnColldownEnd() {
    if (!_unit) return;
    if (_meatStorage) _meatStorage->SetActive(false);
    _unit->Object().SetActive(true);
    // The animal starts again from the deposit's place, not from where it was caught.
    _unit->Controllers().Move->TeleportTo(GetTransform().Position());
    _unit->Controllers().Stats->OverrideStat(eUnitStats::Health, UnitStat(1.f, 1.f));
}

}  // namespace campfire
