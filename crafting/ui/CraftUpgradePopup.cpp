/*
 * Fills a popup for one tree node and sends the purchase request when the craft button is tapped.
 * OnOpened takes the node from the window arguments, subscribes to taps and amount changes, and
 * lets Fill create the cost lines from templates. While the popup is open, each change of a
 * resource or currency repaints the matching line and re-evaluates the button. Closing undoes this
 * in two steps: OnBeforeClose drops the subscriptions, OnAfterClose removes the lines. The popup
 * does not pay or change the node itself; it dispatches a signal and closes.
 */
#include "crafting/ui/CraftUpgradePopup.h"

#include "config/CurrencyIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "crafting/ui/CraftUpgradeCurrencyItem.h"
#include "crafting/ui/CraftUpgradeResourceItem.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "crafting/upgrades/NoeEnoughResourcesForCraftUpgradeSignal.h"
#include "crafting/upgrades/PurchaseCraftUpgradeSignal.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonAnimator.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "ui/windows/WindowTemplates.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void CraftUpgradePopup::Inject(engine::di::Injector& in) {
    _resources = &in.Get<ResourcesModel>();
    _model = &in.Get<CraftUpgradesModel>();
    _storage = &in.Get<StorageModel>();
    _configs = &in.Get<ConfigsProviderService>();
    _purchase = &in.Get<PurchaseCraftUpgradeSignal>();
    _notEnough = &in.Get<NoeEnoughResourcesForCraftUpgradeSignal>();
}

void CraftUpgradePopup::Uninject() {
    _resources = nullptr;
    _model = nullptr;
    _storage = nullptr;
    _configs = nullptr;
    _purchase = nullptr;
    _notEnough = nullptr;
}

void CraftUpgradePopup::Awake() {
    AWindowWithArgs<CraftUpgradePopupRequest>::Awake();
    // The tutorial's last step taps this button; nothing else names it.
    if (craftButton) TutorialMarkers::AddButtonMarker(craftButton->Object(), craftButton, kCraftButtonMarker);
}

// Inject must have run by now, as the resource and storage events are used here without a null
// check.
void CraftUpgradePopup::OnOpened() {
    // Cleared on each opening; left set from an earlier purchase, it would block both the craft
    // tap and the amount updates.
    _onCraftClicked = false;
    _craftUpgrade = WindowArgs ? WindowArgs->CraftUpgrade : nullptr;
    // Subscribed before the check for a node, so a popup opened without one can still be closed.
    if (closeButton) _closeClick = closeButton->OnClicked.Subscribe([this] { Close(); });
    if (!_craftUpgrade) {
        engine::log::Error("CRAFT UPGRADES :: the upgrade popup was asked for no node; it offers nothing");
        if (craftButton) craftButton->SetInteractivity(false);
        return;
    }
    if (craftButton) _craftClick = craftButton->OnClicked.Subscribe([this] { OnCraftClicked(); });
    _resourceUpdated = _resources->OnResourceUpdated.Subscribe([this](eResourceItem r) { OnResourceUpdated(r); });
    _currencyUpdated = _storage->OnCurrencyUpdated.Subscribe([this](eStorageItem c) { OnCurrencyUpdated(c); });
    Fill();
}

void CraftUpgradePopup::Fill() {
    const auto& node = *_craftUpgrade;
    if (upgradeTitle) upgradeTitle->text = node.Name();
    if (upgradeDescription) upgradeDescription->text = node.Description();
    if (upgradeIconImage) upgradeIconImage->sprite = node.Icon();
    // A purchased node swaps the craft button and its costs for craftedButton. A locked node keeps
    // both, and shows lockedHint as well.
    const bool purchased = node.State() == eState::Purchased;
    if (craftButton) craftButton->Object().SetActive(!purchased);
    if (resourcesInfo) resourcesInfo->SetActive(!purchased);
    if (craftedButton) craftedButton->SetActive(purchased);
    if (lockedHint) lockedHint->SetActive(node.State() == eState::Locked);
    if (node.HasRequirementsToPurchase() && resourcesRoot) {
        // The icon config is optional: without it the currency lines still appear, with an empty
        // sprite name.
        const auto* icons = _configs ? _configs->Get<CurrencyIconsConfig>() : nullptr;
        if (auto tmpl = WindowTemplates::Load(GetRuntime(), currencyLineTemplate)) {
            for (const auto& cost : node.GetRequiredCurrency()) {
                auto* line =
                    WindowTemplates::ComponentOf<CraftUpgradeCurrencyItem>(WindowTemplates::Instantiate(GetRuntime(), *tmpl, resourcesRoot));
                // An instance without the expected component is left out of the list, but stays
                // under resourcesRoot until OnAfterClose destroys it.
                if (!line) continue;
                // SetData comes first because UpdateAmount compares with, and prints, the required
                // amount stored there.
                line->SetData(cost.Type, icons ? icons->Icons.GetSprite(cost.Type) : std::string(), cost.Amount);
                line->UpdateAmount(_storage->Count(cost.Type));
                _currencyItems.push_back(line);
            }
        } else if (!node.GetRequiredCurrency().empty()) {
            engine::log::Error("CRAFT UPGRADES :: the currency line template [" + currencyLineTemplate + "] is missing");
        }
        if (auto tmpl = WindowTemplates::Load(GetRuntime(), resourceLineTemplate)) {
            for (const auto& cost : node.GetRequiredResources()) {
                auto* line =
                    WindowTemplates::ComponentOf<CraftUpgradeResourceItem>(WindowTemplates::Instantiate(GetRuntime(), *tmpl, resourcesRoot));
                if (!line) continue;
                line->SetData(cost.Type, cost.Amount);
                if (line->resourceIcon) line->resourceIcon->sprite = _resources->GetResourceIcon(cost.Type);
                line->UpdateAmount(_resources->ResourceAmount(cost.Type));
                line->SetCallback([this](eResourceItem r) { OnResourceLineClicked(r); });
                _resourceItems.push_back(line);
            }
        } else if (!node.GetRequiredResources().empty()) {
            engine::log::Error("CRAFT UPGRADES :: the resource line template [" + resourceLineTemplate + "] is missing");
        }
    }
    // Runs even when no line was made, because the button's look depends on the node and the
    // model, not on the lines.
    UpdateButton();
    // Undefined means that this type of upgrade unlocks no resource, and the icon beside the
    // description is hidden.
    const eResourceItem unlocks = CraftUpgradesModel::GetResourceTypeByUpgradeType(node.Type());
    if (descriptionIcon) {
        descriptionIcon->Object().SetActive(unlocks != eResourceItem::Undefined);
        if (unlocks != eResourceItem::Undefined) descriptionIcon->sprite = _resources->GetResourceIcon(unlocks);
    }
}

void CraftUpgradePopup::UpdateButton() {
    // Fill has already hidden the craft button of a purchased node, so there is nothing to
    // repaint.
    if (!_craftUpgrade || _craftUpgrade->State() == eState::Purchased) return;
    // Both conditions are needed: a locked node keeps the button inactive even if its cost could
    // be paid.
    const bool active = _craftUpgrade->State() == eState::Unlocked && _model && _model->CanPurchaseUpgrade(*_craftUpgrade);
    if (craftButton) craftButton->SetInteractivity(active);
    if (craftButtonAnimator) craftButtonAnimator->SetActive(active);
    if (craftButtonImage) craftButtonImage->sprite = active ? activeButtonSprite : inactiveButtonSprite;
    if (craftButtonText) craftButtonText->color = active ? activeColor : inactiveColor;
}

void CraftUpgradePopup::OnResourceUpdated(eResourceItem resource) {
    if (_onCraftClicked || !_resources) return;
    // Stops at the first match, so a resource is expected to appear only once in a node's cost.
    for (auto* line : _resourceItems)
        if (line->ResourceType() == resource) {
            line->UpdateAmount(_resources->ResourceAmount(resource));
            break;
        }
    UpdateButton();
}

void CraftUpgradePopup::OnCurrencyUpdated(eStorageItem currency) {
    if (_onCraftClicked || !_storage) return;
    for (auto* line : _currencyItems)
        if (line->CurrencyType() == currency) {
            line->UpdateAmount(_storage->Count(currency));
            break;
        }
    UpdateButton();
}

void CraftUpgradePopup::OnCraftClicked() {
    if (_onCraftClicked || !_craftUpgrade || !_model || !_purchase) return;
    // The button is only offered for a node that can be bought now; a stale tap is refused.
    if (_craftUpgrade->State() != eState::Unlocked || !_model->CanPurchaseUpgrade(*_craftUpgrade)) return;
    // The popup holds the node as const, while the signal takes a mutable one, so the model is
    // asked for it by ID. If it finds none, the popup stays open and nothing is sent.
    CraftUpgrade* node = _model->FindUpgrade(_craftUpgrade->ID());
    if (!node) return;
    // Set before Dispatch, so that a second tap or an amount update raised during the dispatch
    // returns early.
    _onCraftClicked = true;
    _purchase->Dispatch(node);
    // Has to be set before Close() to apply to this closing.
    if (RequestArgs) RequestArgs->PlayCloseSound = false;
    Close();
}

void CraftUpgradePopup::OnResourceLineClicked(eResourceItem resource) {
    // Taken before Close() because Uninject clears _notEnough; after closing, only this local and
    // the resource argument are used.
    NoeEnoughResourcesForCraftUpgradeSignal* signal = _notEnough;
    Close();
    if (signal) signal->Dispatch(resource);
}

// Stops the popup's own reactions first, while the lines still exist; they are removed in
// OnAfterClose.
void CraftUpgradePopup::OnBeforeClose() {
    _craftClick.Reset();
    _closeClick.Reset();
    _resourceUpdated.Reset();
    _currencyUpdated.Reset();
}

void CraftUpgradePopup::OnAfterClose() {
    // The lists hold plain pointers to components under resourcesRoot, so they are emptied before
    // those objects go. Fill only appends, so without this the next opening would add to the old
    // entries.
    _resourceItems.clear();
    _currencyItems.clear();
    // Every child is destroyed, whoever put it there; permanent decoration must sit outside
    // resourcesRoot.
    if (resourcesRoot)
        for (auto* child : resourcesRoot->Children()) child->Destroy();
}

}  // namespace campfire
