/*
 * Drives one recipe slot through its three faces: purchased, buyable and unavailable. InitData
 * stores the recipe and the one before it, lets UpdateState pick the face and wire its button,
 * then subscribes to model events that refresh the inputs or the price. Clicks leave the slot in
 * two ways: a purchase goes out through the context's signal, a selection through
 * OnReceiptSelected. SetContext must come before InitData, and Dispose ends all subscriptions.
 */
#include "crafting/ui/ReceiptSlot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "crafting/ui/ResourceCellIcon.h"
#include "crafting/resources/CraftReceiptPurchaseSignal.h"
#include "crafting/resources/CraftingReceipt.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/ui/CraftingReceiptsWindowContext.h"
#include "crafting/ui/ResourcesCraftingItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace {
std::string Upper(std::string text) { return TextFormatterExtensions::exToUpper(std::move(text)); }
}  // namespace

// The recipes are kept as pointers, so both must outlive the slot's use of them. Dispose has to
// run before the slot is given another recipe, because model subscriptions are appended here and
// cleared only there.
void ReceiptSlot::InitData(eCraftingType type, const CraftingReceipt& receipt, const CraftingReceipt* previous) {
    _slotType = type;
    _receiptData = &receipt;
    _previousReceiptData = previous;
    if (_resourceName) _resourceName->text = Upper(receipt.Name());
    UpdateState();
    // Without the full context the slot still shows its face, but it does not follow later model
    // changes.
    if (!_context || !_context->Crafting || !_context->Resources || !_context->Storage) return;
    // Crafting and resource changes both alter what the player holds, so they share one refresh;
    // SetupInputs ignores it unless the purchased face is up.
    auto inputs = [this](eCraftingType, std::int32_t) { SetupInputs(); };
    _models.push_back(_context->Crafting->OnSomethingCrafted.Subscribe(inputs));
    _models.push_back(_context->Crafting->OnCraftProcesingStarted.Subscribe(inputs));
    _models.push_back(_context->Resources->OnResourceUpdated.Subscribe([this](eResourceItem) { SetupInputs(); }));
    _models.push_back(_context->Storage->OnCurrencyUpdated.Subscribe([this](eStorageItem) {
        // Only the buyable face has a price button whose state depends on the balance.
        if (_face == Face::Locked) SetLockedPrice();
    }));
}

void ReceiptSlot::Dispose() {
    _buttons.clear();
    _models.clear();
    // Outside listeners are removed as well, so they must subscribe again if the slot is reused.
    OnReceiptSelected.Clear();
}

void ReceiptSlot::UpdateState() {
    // Each face wires its own button, so handlers of the previous face go first and no click is
    // handled twice.
    _buttons.clear();
    if (!_receiptData) return;
    const auto icon = [this](eResourceItem resource) { return ResourceCellIcon::Of(_context ? _context->Resources : nullptr, resource); };
    const auto show = [this](Face face) {
        // Recorded before any refresh, because SetupInputs checks _face and does nothing for other
        // faces.
        _face = face;
        if (_unavailableState) _unavailableState->SetActive(face == Face::Unavailable);
        if (_lockedState) _lockedState->SetActive(face == Face::Locked);
        if (_purchasedState) _purchasedState->SetActive(face == Face::Purchased);
    };
    const auto setIcon = [](engine::Image* image, const std::string& name) {
        if (!image) return;
        image->sprite = name;
        // An image with no sprite name is hidden instead of being drawn empty.
        image->Object().SetActive(!name.empty());
    };
    const eResourceItem output = _receiptData->Output().ResourceType;
    // An unlocked recipe wins outright. Otherwise the slot is buyable if it is the first one or
    // its predecessor is unlocked, and unavailable if not: with A unlocked and B and C locked, B
    // can be bought and C asks for B.
    if (_receiptData->IsUnlocked()) {
        show(Face::Purchased);
        if (_activeSelectButton) _buttons.push_back(_activeSelectButton->OnClicked.Subscribe([this] { OnSelectReceiptClicked(); }));
        if (_activeOutput) {
            _activeOutput->SetSprite(icon(output));
            _activeOutput->SetCount(_receiptData->Output().Count);
            _activeOutput->SetNotEnoughState(false, false);
        }
        SetupInputs();
        if (_activeCraftTime) _activeCraftTime->text = TextFormatterExtensions::exToHumanTimeFormat(_receiptData->TimeToCraft());
    } else if (!_previousReceiptData || _previousReceiptData->IsUnlocked()) {
        show(Face::Locked);
        if (_unlockButton) _buttons.push_back(_unlockButton->OnClicked.Subscribe([this] { OnPurchaseButtonClicked(); }));
        setIcon(_icon, icon(output));
        SetLockedPrice();
    } else {
        show(Face::Unavailable);
        if (_unavailableButton) _unavailableButton->SetInteractivity(false);
        setIcon(_unavailableIcon, icon(output));
        if (_requiredReciept) _requiredReciept->text = "UNLOCK " + _previousReceiptData->Name();
    }
}

// Shows held against needed amounts, one cell per input. Cells past the last input are hidden, and
// inputs past the last cell are not shown.
void ReceiptSlot::SetupInputs() {
    if (_face != Face::Purchased || !_receiptData || !_context || !_context->Resources) return;
    const auto& inputs = _receiptData->Input();
    for (std::size_t i = 0; i < _activeInputs.size(); ++i) {
        auto* cell = _activeInputs[i];
        if (!cell) continue;
        cell->Object().SetActive(i < inputs.size());
        if (i >= inputs.size()) continue;
        // Only whole units count: holding 4.9 of a needed 5 shows 4 and is marked as not enough.
        const double held = std::trunc(_context->Resources->ResourceAmount(inputs[i].ResourceType));
        cell->SetSprite(_context->Resources->GetResourceIcon(inputs[i].ResourceType));
        cell->SetCount(held, inputs[i].Count);
        cell->SetNotEnoughState(held < inputs[i].Count, false);
    }
}

void ReceiptSlot::SetLockedPrice() {
    if (!_receiptData) return;
    const double price = _receiptData->UnlockPrice();
    if (_unlockPrice) _unlockPrice->text = TextFormatterExtensions::exToIdleFormat(price, 1, 1);
    // The button works only while the soft currency covers the price; without a context or storage
    // it stays disabled.
    if (_unlockButton) _unlockButton->SetInteractivity(_context && _context->Storage && _context->Storage->CanTake(eStorageItem::Soft, price));
}

void ReceiptSlot::OnPurchaseButtonClicked() {
    if (!_receiptData || !_context || !_context->ReceiptPurchase) return;
    // The signal carries only the recipe's type and ID; the slot itself neither takes the currency
    // nor marks the recipe as unlocked.
    _context->ReceiptPurchase->Dispatch(CraftReceiptPurchaseData{_slotType, _receiptData->ID()});
    if (_context->Audio) _context->Audio->PlaySound(eSoundType::UIDefaultTap);
}

void ReceiptSlot::OnSelectReceiptClicked() {
    if (_receiptData) OnReceiptSelected.Raise(_slotType, _receiptData->ID());
}

}  // namespace campfire
