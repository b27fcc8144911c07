/*
 * Keeps a hero's weapon and hat objects in step with the equipped pieces. Init dresses the figure
 * from the battle data and then listens for the equip signal, whose old and new pieces drive each
 * swap until Dispose. Both paths end by refreshing the renderers.
 */
#include "pickaxe/units/UnitObjectsPickaxe.h"

#include "base/constants/PickaxeItems.h"
#include "engine/di/Injector.h"
#include "units/pickaxe/IPickaxeExpedition.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

namespace {

bool IsWeapon(ePickaxeItemType type) { return type == ePickaxeItemType::MeleeWeapon || type == ePickaxeItemType::RangedWeapon; }

}  // namespace

void UnitObjectsPickaxe::Inject(engine::di::Injector& injector) {
    _pickaxe = &injector.Get<IPickaxeExpedition>();
    _injector = &injector;
}

void UnitObjectsPickaxe::Init(Unit* unit) {
    UnitObjects::Init(unit);
    ActivateDefault();
    // The signal is optional: without it the figure keeps the gear it was given at Init.
    if (auto* signal = _injector ? _injector->TryGet<PickaxeEquipItemSignal>() : nullptr)
        _equipSignal = signal->AddListener([this](const PickaxeEquipData& data) { OnEquipmentUpdated(data); });
}

void UnitObjectsPickaxe::Dispose() { _equipSignal.Reset(); }

void UnitObjectsPickaxe::ActivateDefault() {
    if (_pickaxe) {
        for (const PickaxePlayerEquip& piece : _pickaxe->BattleData().PlayerEquip()) {
            // Weapons are added to those carried, while a hat is just switched on; other slot
            // kinds change nothing on the figure.
            if (IsWeapon(piece.SlotType)) AddWeapon(piece.Item);
            else if (piece.SlotType == ePickaxeItemType::Hat) SetEquipActive(piece.Item, true);
        }
    }
    RefreshRenderers();
}

void UnitObjectsPickaxe::OnEquipmentUpdated(const PickaxeEquipData& data) {
    // The new piece's slot type alone picks the branch, so old and new are taken to belong to the
    // same slot.
    if (IsWeapon(data.New.SlotType)) UpdateWeapons(data);
    else if (data.New.SlotType == ePickaxeItemType::Hat) UpdateHat(data);
    RefreshRenderers();
}

// A swap keeps the weapon where the old one was: a holstered one's successor is holstered too.
void UnitObjectsPickaxe::UpdateWeapons(const PickaxeEquipData& data) {
    // The same item in a new piece, say at another level, looks no different, so nothing is
    // swapped.
    if (data.Old.Item == data.New.Item) return;
    // Has to be asked before RemoveWeapon, while the old weapon is still carried.
    const bool holstered = IsHolstered(data.Old.Item);
    RemoveWeapon(data.Old.Item);
    AddWeapon(data.New.Item);
    if (holstered) HolsterWeapon(data.New.Item);
}

void UnitObjectsPickaxe::UpdateHat(const PickaxeEquipData& data) {
    if (data.Old.Item == data.New.Item) return;
    SetEquipActive(data.Old.Item, false);
    SetEquipActive(data.New.Item, true);
}

// The set of active objects may have changed, so the animation module collects their renderers
// again; without that module this does nothing.
void UnitObjectsPickaxe::RefreshRenderers() {
    if (_unitModules && _unitModules->Animate) _unitModules->Animate->UpdateActiveRenderersMateirals();
}

}  // namespace campfire
