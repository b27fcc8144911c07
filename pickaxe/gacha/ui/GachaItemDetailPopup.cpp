/*
 * Shows one owned gear item and lets the player equip it or go on to merging. OnOpened takes the
 * item from WindowArgs, checks with the items model that it is still owned, clears its new mark
 * and passes it to Fill, which writes the labels and decides which buttons are open. The button
 * handlers work on _item, which stays null when the check fails. Inject must come before OnOpened,
 * because without the model no item passes the check.
 */
#include "pickaxe/gacha/ui/GachaItemDetailPopup.h"

#include <memory>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemUI.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/ui/GachaItemBenefitSlot.h"
#include "pickaxe/gacha/ui/GachaItemUpgradePopupRequest.h"
#include "pickaxe/gacha/ui/GachaTexts.h"
#include "ui/buttons/UIButtonActiveVisual.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void GachaItemDetailPopup::ReadFields(GachaItemDetailPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("itemUI", c.itemUI);
    f.ReadRef("itemNameText", c.itemNameText);
    f.ReadRef("itemRarityText", c.itemRarityText);
    f.ReadRefs("benefitSLots", c.benefitSLots);
    f.ReadRef("levelText", c.levelText);
    f.ReadRef("currentProfitValue", c.currentProfitValue);
    f.ReadRef("nextProfitValue", c.nextProfitValue);
    f.ReadObject("profitArrow", c.profitArrow);
    f.ReadRef("upgradeButton", c.upgradeButton);
    f.ReadRef("equipButton", c.equipButton);
    f.ReadRef("upgradeButtonActive", c.upgradeButtonActive);
    f.ReadRef("equipButtonActive", c.equipButtonActive);
    f.ReadRef("closeButton", c.closeButton);
    f.Read("commonCardColor", c.commonCardColor);
    f.Read("rareCardColor", c.rareCardColor);
    f.Read("epicCardColor", c.epicCardColor);
}

void GachaItemDetailPopup::Inject(engine::di::Injector& injector) {
    _items = injector.TryGet<GachaItemsModel>();
    _windows = injector.TryGet<WindowsService>();
}

void GachaItemDetailPopup::Uninject() {
    _items = nullptr;
    _windows = nullptr;
}

void GachaItemDetailPopup::OnOpened() {
    if (upgradeButton) _upgrade = upgradeButton->OnClicked.Subscribe([this] { ClickOnUpgradeButton(); });
    if (equipButton) _equip = equipButton->OnClicked.Subscribe([this] { ClickOnEquipButton(); });
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
    GachaItem* item = WindowArgs ? WindowArgs->Item : nullptr;
    // The pointer goes to OwnsItem before anything here reads through it, since the item it points
    // to may be gone.
    if (!_items || !_items->OwnsItem(item)) {
        // A card that outlived its item (merged away): nothing to show, nothing to equip.
        engine::log::Warning("GACHA :: the item detail popup was asked for an item the player does not own; it shows nothing");
        _item = nullptr;
        SetUpgradeButton(false);
        if (equipButtonActive) equipButtonActive->SetButtonState(false);
        else if (equipButton) equipButton->SetInteractivity(false);
        return;
    }
    _item = item;
    // Read before LookAtItem, which clears the mark. The model is told only if there was a mark to
    // clear, so opening a seen item again raises no update.
    const bool wasNew = item->IsNewItem();
    item->LookAtItem();
    if (wasNew) _items->NewItemUpdated();
    Fill(*item);
}

void GachaItemDetailPopup::Fill(GachaItem& item) {
    if (itemUI) itemUI->SetData(item);
    if (itemNameText) itemNameText->text = GachaTexts::Upper(item.Name());
    if (itemRarityText) {
        itemRarityText->text = GachaTexts::RarityName(item.Rarity());
        itemRarityText->color = item.Rarity() == eGachaItemRarity::Epic ? epicCardColor
                                : item.Rarity() == eGachaItemRarity::Rare ? rareCardColor
                                                                          : commonCardColor;
    }
    if (levelText) levelText->text = "LEVEL " + std::to_string(item.Level()) + "/" + std::to_string(item.MaxLevel());
    if (currentProfitValue) currentProfitValue->text = GachaTexts::BaseValue(item.GetBaseBenefitValue(0));
    const bool atTop = item.IsMaxLevel();
    if (profitArrow) profitArrow->SetActive(!atTop);
    if (nextProfitValue) {
        nextProfitValue->Object().SetActive(!atTop);
        // The argument counts levels above the present one, so this is the value at the top: an
        // item at level 3 of 10 asks for 7 levels ahead, while the 0 used above asks for the
        // current value.
        if (!atTop) nextProfitValue->text = GachaTexts::Percent(item.GetBaseBenefitValue(item.MaxLevel() - item.Level()));
    }
    const auto& benefits = item.Benefits();
    // The template fixes the number of lines: with 4 lines and 2 benefits the last two are hidden,
    // and benefits beyond the last line are not shown.
    for (std::size_t i = 0; i < benefitSLots.size(); ++i) {
        GachaItemBenefitSlot* line = benefitSLots[i];
        if (!line) continue;
        if (i < benefits.size()) {
            line->SetData(benefits[i].Name, benefits[i].Value, benefits[i].IsIncrease);
            line->Show(true);
        } else {
            line->Show(false);
        }
    }
    if (equipButtonActive) equipButtonActive->SetButtonState(!item.IsEquipped());
    else if (equipButton) equipButton->SetInteractivity(!item.IsEquipped());
    // Merging uses up other items of the same type, so the button opens only if the model finds
    // some and there is a level left to gain. Fill relies on _items being set, which OnOpened
    // tests before calling it.
    SetUpgradeButton(!_items->GetAvailableInventoryItemsBySlotType(item.Type(), &item).empty() && !item.IsMaxLevel());
}

void GachaItemDetailPopup::SetUpgradeButton(bool open) {
    // The lock works even if the template has no visual to switch, since the click handler tests
    // this flag and not the button.
    _isUpgradeButtonLocked = !open;
    if (upgradeButtonActive) upgradeButtonActive->SetButtonState(open);
    else if (upgradeButton) upgradeButton->SetInteractivity(open);
}

void GachaItemDetailPopup::ClickOnUpgradeButton() {
    if (_isUpgradeButtonLocked || !_item || !_windows) return;
    // Locks at once, so a second tap before the merge popup appears does not request another one.
    _isUpgradeButtonLocked = true;
    auto request = std::make_shared<GachaItemUpgradePopupRequest>();
    request->Item = _item;
    request->QueueType = eWindowQueueType::Force;
    _windows->RequestWindow(request);
}

void GachaItemDetailPopup::ClickOnEquipButton() {
    if (!_item || !_items || _item->IsEquipped()) return;
    _items->EquipItem(*_item);
    Close();
}

// The item is forgotten along with the subscriptions, since the model may remove it while the
// popup is closed.
void GachaItemDetailPopup::OnAfterClose() {
    _upgrade.Reset();
    _equip.Reset();
    _close.Reset();
    _item = nullptr;
}

}  // namespace campfire
