/*
 * Compares a looted piece with the one worn in the same slot and sends the player's choice out as
 * an equip or a sell signal. OnOpened copies both pieces and computes both power levels once; the
 * buttons then decide from those stored values. A doubtful choice first goes through Warn, which
 * opens the downgrade window and leaves this one open, and a second click on either button is then
 * carried out. Neither button changes the equipment here: the signals' receivers do that.
 */
#include "pickaxe/popups/PickaxeLootPopup.h"

#include <cmath>
#include <memory>

#include "base/format/TextFormatterExtensions.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "pickaxe/commands/PickaxeSellItemSignal.h"
#include "pickaxe/popups/PickaxeLootDowngradePopupRequest.h"
#include "pickaxe/ui/PickaxeItemInfoPanel.h"
#include "progression/tutorial/TutorialModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {

void PickaxeLootPopup::ReadFields(PickaxeLootPopup& c, const engine::ComponentFields& f) {
    f.ReadObject("_oldItemHolder", c._oldItemHolder);
    f.ReadRef("_oldItemPanel", c._oldItemPanel);
    f.ReadRef("_newItemPanel", c._newItemPanel);
    f.ReadRef("_powerDifference", c._powerDifference);
    f.Read("_defaultColor", c._defaultColor);
    f.Read("_upgradeColor", c._upgradeColor);
    f.Read("_downgradeColor", c._downgradeColor);
    f.ReadRef("_equipButton", c._equipButton);
    f.ReadRef("_dropButton", c._dropButton);
}

// The sign test truncates toward zero: 0.6 gets no plus, 12.3 does, and a negative value is shown
// just as the formatter returns it.
std::string PickaxeLootPopup::PowerDifferenceText(float difference) {
    const std::string shown = TextFormatterExtensions::exToIdleFormat(difference, 1, 1);
    return std::trunc(difference) != 0.f && difference > 0.f ? "+" + shown : shown;
}

void PickaxeLootPopup::Inject(engine::di::Injector& injector) {
    Context.WindowsService = injector.TryGet<WindowsService>();
    Context.ConfigsProviderService = injector.TryGet<ConfigsProviderService>();
    Context.PickaxeModel = injector.TryGet<PickaxeModel>();
    Context.PickaxeEquipItemSignal = injector.TryGet<PickaxeEquipItemSignal>();
    Context.PickaxeSellItemSignal = injector.TryGet<PickaxeSellItemSignal>();
    Context.TutorialModel = injector.TryGet<TutorialModel>();
}

void PickaxeLootPopup::Uninject() { Context = {}; }

void PickaxeLootPopup::OnOpened() {
    _warned = false;
    _newItem = WindowArgs ? WindowArgs->NewItem : PickaxePlayerEquip{};
    _oldItem = PickaxePlayerEquip{};
    // With nothing worn the old piece stays undefined but still carries the slot, which goes out
    // with the equip signal.
    _oldItem.SlotType = _newItem.SlotType;
    if (PickaxeModel* pickaxe = Context.PickaxeModel) {
        for (const PickaxePlayerEquip& e : pickaxe->BattleData().PlayerEquip())
            if (e.SlotType == _newItem.SlotType) {
                _oldItem = e;
                break;
            }
        _oldPower = pickaxe->CalculatePowerLevel(pickaxe->CalculateCurrentPlayerStats());
        // Passing the looted piece gives the stats as they would be with it worn, so the two
        // results differ by this one swap.
        _newPower = pickaxe->CalculatePowerLevel(pickaxe->CalculateCurrentPlayerStats(_newItem));
    }
    const float d = _newPower - _oldPower;
    if (_powerDifference) {
        _powerDifference->text = PowerDifferenceText(d);
        // Less than one whole point either way counts as no change: 0.9 and -0.9 both take the
        // default colour.
        _powerDifference->color = std::trunc(d) == 0.f ? _defaultColor : d > 0.f ? _upgradeColor : _downgradeColor;
    }
    if (_newItemPanel) _newItemPanel->InitItemData(_newItem, _oldItem);
    const bool hasOld = _oldItem.Item != ePickaxeItems::Undefined;
    if (_oldItemHolder) _oldItemHolder->SetActive(hasOld);
    if (hasOld && _oldItemPanel) _oldItemPanel->InitItemData(_oldItem);
    _equip.Reset();
    _drop.Reset();
    if (_equipButton) _equip = _equipButton->OnClicked.Subscribe([this] { OnEquip(); });
    if (_dropButton) _drop = _dropButton->OnClicked.Subscribe([this] { OnDrop(); });
}

void PickaxeLootPopup::OnBeforeClose() {
    _equip.Reset();
    _drop.Reset();
}

bool PickaxeLootPopup::IsTutorialRunning() const { return Context.TutorialModel && Context.TutorialModel->IsAnyTutorialRunning(); }

void PickaxeLootPopup::Warn(eDowngradeType type) {
    // Set before the service check, so even without a windows service the next click goes through
    // instead of being held back again.
    _warned = true;
    if (!Context.WindowsService) return;
    auto request = std::make_shared<PickaxeLootDowngradePopupRequest>();
    request->DowngradeType = type;
    request->ShowWithShading = false;
    request->HasOwnShading = true;
    Context.WindowsService->RequestWindow(request);
}

void PickaxeLootPopup::OnEquip() {
    // Each power is truncated before comparing, so 100.2 against 100.9 is 100 against 100 and
    // equips without a warning. A running tutorial skips the warning so that its steps are not
    // interrupted by another window.
    if (std::trunc(_newPower) >= std::trunc(_oldPower) || IsTutorialRunning() || _warned) {
        if (Context.PickaxeEquipItemSignal) {
            PickaxeEquipData data;
            data.Old = _oldItem;
            data.New = _newItem;
            data.ClickOrigin = _oldItemHolder ? _oldItemHolder->GetTransform().Position() : Object().GetTransform().Position();
            data.FromOffer = false;
            Context.PickaxeEquipItemSignal->Dispatch(data);
        }
        Close();
        return;
    }
    Warn(eDowngradeType::YourItemBetter);
}

void PickaxeLootPopup::OnDrop() {
    if (IsTutorialRunning() || _warned) return Drop();
    // Tested before the powers, so an empty slot gets its own text whatever the power difference
    // is.
    if (_oldItem.Item == ePickaxeItems::Undefined) return Warn(eDowngradeType::YouDontHaveItem);
    // Here 100.9 against 101.1 becomes 100 against 101 and warns, although the difference of 0.2
    // is shown in the default colour.
    if (std::trunc(_oldPower) < std::trunc(_newPower)) return Warn(eDowngradeType::LootedItemBetter);
    Drop();
}

void PickaxeLootPopup::Drop() {
    // The position goes along with the piece, read before Close.
    if (Context.PickaxeSellItemSignal) Context.PickaxeSellItemSignal->Dispatch(_newItem, Object().GetTransform().Position());
    Close();
}

}  // namespace campfire
