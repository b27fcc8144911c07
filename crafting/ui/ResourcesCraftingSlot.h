/*
 * Declares the slot view as wired widgets, a small public surface for the window and private state
 * for one shown slot. The window sets the context and the focus resource, then calls InitData;
 * Dispose releases what InitData started, and the same view can then be filled with another slot.
 * Model objects are held by plain pointers that the view does not own.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "crafting/eCraftingType.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class CraftingReceipt;
class CraftingSlot;
class ResourcesCraftingItem;
class UIButtonComponent;
class UIProgressBar;
struct ResourcesCraftingWindowContext;

// One production slot of the crafting window, in one of three faces: locked (buy it), empty
// (pick a recipe) or active (inputs, output, progress, replace, clear and skip).
class ResourcesCraftingSlot : public engine::Component {
public:
    // Seconds between two refreshes of the active face, and also the length of the bar's tween.
    // The two should change together, or the bar would stop early or be cut off before its target.
    static constexpr float kProgressStep = 0.2f;

    engine::SceneObject* _holder = nullptr;
    engine::SceneObject* _lockedState = nullptr;
    engine::SceneObject* _emptyState = nullptr;
    engine::SceneObject* _activeState = nullptr;
    engine::Label* _lockedText = nullptr;
    engine::Label* _lockedPurchasePrice = nullptr;
    UIButtonComponent* _lockedPurchaseButton = nullptr;
    engine::Label* _emptySlotText = nullptr;
    UIButtonComponent* _emptySelectButton = nullptr;
    ResourcesCraftingItem* _activeOutput = nullptr;
    // Its size limits how many recipe inputs can be shown, and null entries are skipped.
    std::vector<ResourcesCraftingItem*> _activeInputs;
    engine::Label* _activeCraftTime = nullptr;
    UIProgressBar* _activeCraftProgress = nullptr;
    UIButtonComponent* _activeReplaceButton = nullptr;
    UIButtonComponent* _activeClearButton = nullptr;
    UIButtonComponent* _skipTimeButton = nullptr;
    engine::Label* _ticketsPrice = nullptr;
    engine::SceneObject* _progressTimeTutorial = nullptr;
    engine::SceneObject* _skipTimeTutorial = nullptr;
    engine::SceneObject* _resourceOutputTutorial = nullptr;

    // None holds only until the first UpdateState with slot data.
    enum class Face { None, Locked, Empty, Active };

    // Stores the address, so the context object must outlive its use here. When the window empties
    // its context, the views see the null members at once.
    void SetContext(const ResourcesCraftingWindowContext& context) { _context = &context; }
    // The resource the window was asked to focus, passed on to the recipe list.
    void SetFocusResource(std::int32_t resource) { _focusResource = resource; }
    void InitData(eCraftingType type, const CraftingSlot& slot);
    void Dispose();

    bool IsUnlocked() const;
    bool IsBusy() const;
    eCraftingType SlotType() const { return _slotType; }
    const CraftingSlot* SlotData() const { return _slotData; }
    Face ShownFace() const { return _face; }

    void OnSelectReceiptClicked();
    void AddTutorialButtonMarkerComponents();

protected:
    void OnDestroy() override { Dispose(); }

private:
    void UpdateState();
    void ShowFace(Face face);
    void SetLockedFace();
    void SetActiveFace();
    void UpdateSkipTimeButton();
    void SetSkipIdle();
    void OnCurrencyUpdated();
    void OnPurchaseButtonClicked();
    void OnClearReceiptClicked();
    void SkipCraftTime();
    void Tap() const;
    engine::Routine ProgressRoutine();

    // Null until SetContext is called.
    const ResourcesCraftingWindowContext* _context = nullptr;
    eCraftingType _slotType = eCraftingType::Refined;
    const CraftingSlot* _slotData = nullptr;
    // Null when the slot has no recipe or the model does not know its ID; the active face needs it
    // set.
    const CraftingReceipt* _currentReceipt = nullptr;
    // An eResourceItem kept as a plain integer and cast back when the recipe window is requested.
    // The window passes 0 when it was opened without arguments.
    std::int32_t _focusResource = 0;
    Face _face = Face::None;
    engine::RoutineHandle _craftingProgresRoutine;
    engine::Subscription _currency;
    // Click subscriptions of the shown face only, replaced whenever the face is chosen anew.
    std::vector<engine::Subscription> _buttons;
};

}  // namespace campfire
