/*
 * Registers the gear screens' components, each as a type, a string name and the static function
 * that fills its fields. Templates find a component by its string, so renaming a class must leave
 * the string as it is, or the templates must change with it. A new component for these templates
 * needs its header included above and an entry of its own in the function below.
 */
#include "pickaxe/gacha/ui/GachaUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "pickaxe/gacha/ui/EquipmentNotificationChecker.h"
#include "pickaxe/gacha/ui/GachaEquippedItemUI.h"
#include "pickaxe/gacha/ui/GachaEquippedSlotUI.h"
#include "pickaxe/gacha/ui/GachaInventoryItemUI.h"
#include "pickaxe/gacha/ui/GachaInventorySlotUI.h"
#include "pickaxe/gacha/ui/GachaInventorySlots.h"
#include "pickaxe/gacha/ui/GachaInventoryTab.h"
#include "pickaxe/gacha/ui/GachaInventoryTabButton.h"
#include "pickaxe/gacha/ui/GachaInventoryWindow.h"
#include "pickaxe/gacha/ui/GachaItemBenefitSlot.h"
#include "pickaxe/gacha/ui/GachaItemDetailPopup.h"
#include "pickaxe/gacha/ui/GachaItemUpgradePopup.h"
#include "pickaxe/gacha/ui/GachaItemsStatsPopup.h"
#include "pickaxe/gacha/ui/GachaMergeItemUI.h"

namespace campfire {

void RegisterGachaUiComponents(engine::ComponentRegistry& r) {
    r.Register<GachaEquippedItemUI>("GachaEquippedItemUI", &GachaEquippedItemUI::ReadFields);
    r.Register<GachaInventoryItemUI>("GachaInventoryItemUI", &GachaInventoryItemUI::ReadFields);
    // GachaMergeItemUI::ReadFields reads the base widget's fields itself, so one function covers
    // both levels. Passing the base version here would leave button and selectedState null, and
    // the widget would not react to taps.
    r.Register<GachaMergeItemUI>("GachaMergeItemUI", &GachaMergeItemUI::ReadFields);
    r.Register<GachaInventorySlotUI>("GachaInventorySlotUI", &GachaInventorySlotUI::ReadFields);
    r.Register<GachaEquippedSlotUI>("GachaEquippedSlotUI", &GachaEquippedSlotUI::ReadFields);
    r.Register<GachaInventorySlots>("GachaInventorySlots", &GachaInventorySlots::ReadFields);
    r.Register<GachaInventoryTabButton>("GachaInventoryTabButton", &GachaInventoryTabButton::ReadFields);
    r.Register<GachaInventoryTab>("GachaInventoryTab", &GachaInventoryTab::ReadFields);
    r.Register<GachaInventoryWindow>("GachaInventoryWindow", &GachaInventoryWindow::ReadFields);
    // GachaItemsStatsPopup spawns its lines as this component, so that popup depends on this entry
    // as well as on its own.
    r.Register<GachaItemBenefitSlot>("GachaItemBenefitSlot", &GachaItemBenefitSlot::ReadFields);
    r.Register<GachaItemDetailPopup>("GachaItemDetailPopup", &GachaItemDetailPopup::ReadFields);
    r.Register<GachaItemsStatsPopup>("GachaItemsStatsPopup", &GachaItemsStatsPopup::ReadFields);
    r.Register<GachaItemUpgradePopup>("GachaItemUpgradePopup", &GachaItemUpgradePopup::ReadFields);
    r.Register<EquipmentNotificationChecker>("EquipmentNotificationChecker", &EquipmentNotificationChecker::ReadFields);
}

}  // namespace campfire
