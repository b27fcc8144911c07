/*
 * Declares a reusable recipe slot for a list. The owner sets a context, passes in a recipe with
 * its predecessor, and listens for the selection event; the slot chooses its own face from the
 * unlock state of those two recipes. Recipes and context are borrowed pointers, while the
 * subscriptions are owned and released by Dispose.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "crafting/eCraftingType.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class CraftingReceipt;
class ResourcesCraftingItem;
class UIButtonComponent;
struct CraftingReceiptsWindowContext;

// One recipe of the list: unlocked (inputs, output, time and a select button), buyable (price
// and unlock button) or not yet available (which recipe comes first).
class ReceiptSlot : public engine::Component {
public:
    // None lasts until InitData has run; after that exactly one of the other three is shown.
    enum class Face { None, Unavailable, Locked, Purchased };

    // Raised with the slot's crafting type and the recipe's ID when an unlocked recipe is
    // selected; Dispose clears its listeners.
    engine::Event<eCraftingType, std::int32_t> OnReceiptSelected;

    engine::SceneObject* _holder = nullptr;
    engine::SceneObject* _unavailableState = nullptr;
    engine::SceneObject* _lockedState = nullptr;
    engine::SceneObject* _purchasedState = nullptr;
    engine::Label* _resourceName = nullptr;
    engine::Image* _unavailableIcon = nullptr;
    engine::Label* _requiredReciept = nullptr;
    UIButtonComponent* _unavailableButton = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _unlockPrice = nullptr;
    UIButtonComponent* _unlockButton = nullptr;
    ResourcesCraftingItem* _activeOutput = nullptr;
    std::vector<ResourcesCraftingItem*> _activeInputs;
    engine::Label* _activeCraftTime = nullptr;
    UIButtonComponent* _activeSelectButton = nullptr;

    // Keeps the address, not a copy, so the context must outlive the slot; a temporary must not be
    // passed.
    void SetContext(const CraftingReceiptsWindowContext& context) { _context = &context; }
    // A null previous recipe marks the first of the list, which can be bought without any other
    // being unlocked.
    void InitData(eCraftingType type, const CraftingReceipt& receipt, const CraftingReceipt* previous);
    void Dispose();

    Face ShownFace() const { return _face; }
    const CraftingReceipt* Receipt() const { return _receiptData; }

protected:
    // Subscribed handlers capture this slot, so they must be gone before it is.
    void OnDestroy() override { Dispose(); }

private:
    void UpdateState();
    void SetupInputs();
    void SetLockedPrice();
    void OnPurchaseButtonClicked();
    void OnSelectReceiptClicked();

    const CraftingReceiptsWindowContext* _context = nullptr;
    // Sent along with the recipe ID in both the purchase signal and the selection event.
    eCraftingType _slotType = eCraftingType::Refined;
    const CraftingReceipt* _receiptData = nullptr;
    const CraftingReceipt* _previousReceiptData = nullptr;
    Face _face = Face::None;
    // Kept apart because they live for different spans: _buttons is rebuilt with each face,
    // _models stays until Dispose.
    std::vector<engine::Subscription> _buttons, _models;
};

}  // namespace campfire
