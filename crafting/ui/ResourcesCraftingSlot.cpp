/*
 * Drives one slot view from a borrowed CraftingSlot. InitData stores the slot, looks up its recipe
 * and calls UpdateState, which picks a face and binds only that face's buttons. The active face
 * then runs a coroutine that polls held resources and craft progress until the recipe goes or the
 * routine is stopped. Clicks never change the slot here: they dispatch signals or request a
 * window, and the view shows the result once it is filled again or the routine next polls.
 * SetContext has to come before InitData, and Dispose ends the routine and the subscriptions.
 */
#include "crafting/ui/ResourcesCraftingSlot.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "crafting/ui/ResourceCellIcon.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "crafting/resources/CraftSlotClearSigmal.h"
#include "crafting/resources/CraftSlotPurchaseSignal.h"
#include "crafting/resources/CraftingReceipt.h"
#include "crafting/resources/CraftingSlot.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/SkipResourceCraftTimeSignal.h"
#include "crafting/ui/CraftingReceiptsWindowRequest.h"
#include "crafting/ui/CraftingShopLink.h"
#include "crafting/ui/ResourcesCraftingItem.h"
#include "crafting/ui/ResourcesCraftingWindowContext.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "ui/tweens/TweenExtensions.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowsService.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace {
// Replaces the first "{0}" only, and a format without one comes back unchanged. The 3 is the
// length of the placeholder, so "SLOT {0}" with 2 gives "SLOT 2".
std::string Formatted(const char* format, std::int32_t value) {
    std::string text = format;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}
}  // namespace

bool ResourcesCraftingSlot::IsUnlocked() const { return _slotData && _slotData->IsUnlocked(); }

// A view without data counts as busy, so the window's search for a free slot passes over it. A
// slot whose recipe cannot be found is busy too, although it shows the empty face.
bool ResourcesCraftingSlot::IsBusy() const { return !_slotData || _slotData->IsReceiptSet(); }

// Keeps the address of the slot, not a copy, so the slot must stay in place for as long as the
// view shows it. The context must already be set, because the recipe lookup and the currency
// subscription both go through it.
void ResourcesCraftingSlot::InitData(eCraftingType type, const CraftingSlot& slot) {
    _slotType = type;
    _slotData = &slot;
    // Views are reused, so the previous slot's recipe is dropped first; it would otherwise survive
    // when the new slot has none.
    _currentReceipt = nullptr;
    if (_context && _context->Crafting && slot.IsReceiptSet()) _currentReceipt = _context->Crafting->GetReceipt(type, slot.ReceiptID());
    if (_activeCraftProgress) {
        // A tween left from the previous slot would go on moving the bar after the reset to zero.
        GetRuntime().Tweens().Kill(_activeCraftProgress);
        _activeCraftProgress->SetProgress(0.f);
    }
    UpdateState();
    if (_context && _context->Storage)
        _currency = _context->Storage->OnCurrencyUpdated.Subscribe([this](eStorageItem) { OnCurrencyUpdated(); });
}

// Runs before each refill, when the window closes and on destruction, so it has to bear repeated
// calls. The handlers and the routine capture this view and must not outlive it. The slot pointer
// and the shown face are left as they are.
void ResourcesCraftingSlot::Dispose() {
    _buttons.clear();
    StopRoutine(_craftingProgresRoutine);
    _currency.Reset();
}

// The face is remembered as well as shown, because OnCurrencyUpdated decides from it what to
// refresh.
void ResourcesCraftingSlot::ShowFace(Face face) {
    _face = face;
    if (_lockedState) _lockedState->SetActive(face == Face::Locked);
    if (_emptyState) _emptyState->SetActive(face == Face::Empty);
    if (_activeState) _activeState->SetActive(face == Face::Active);
}

// Old click handlers and the old routine go first, even when there is no slot data, so a second
// call cannot bind a button twice or leave two routines writing to the same cells.
void ResourcesCraftingSlot::UpdateState() {
    _buttons.clear();
    StopRoutine(_craftingProgresRoutine);
    if (!_slotData) return;
    auto bind = [this](UIButtonComponent* button, void (ResourcesCraftingSlot::*handler)()) {
        if (button) _buttons.push_back(button->OnClicked.Subscribe([this, handler] { (this->*handler)(); }));
    };
    if (!_slotData->IsUnlocked()) {
        ShowFace(Face::Locked);
        bind(_lockedPurchaseButton, &ResourcesCraftingSlot::OnPurchaseButtonClicked);
        SetLockedFace();
        return;
    }
    // Both conditions matter: SetActiveFace dereferences the recipe, so a slot with a recipe ID
    // that the model does not know falls through to the warning and the empty face.
    if (_slotData->IsReceiptSet() && _currentReceipt) {
        ShowFace(Face::Active);
        bind(_activeReplaceButton, &ResourcesCraftingSlot::OnSelectReceiptClicked);
        bind(_activeClearButton, &ResourcesCraftingSlot::OnClearReceiptClicked);
        bind(_skipTimeButton, &ResourcesCraftingSlot::SkipCraftTime);
        SetActiveFace();
        return;
    }
    if (_slotData->IsReceiptSet())
        engine::log::Warning("CRAFTING :: slot " + std::to_string(_slotData->ID()) + " holds recipe " +
                             std::to_string(_slotData->ReceiptID()) + ", which does not exist; it shows as empty");
    ShowFace(Face::Empty);
    bind(_emptySelectButton, &ResourcesCraftingSlot::OnSelectReceiptClicked);
    // IDs count from zero and the label from one: ID 0 reads "SLOT 1".
    if (_emptySlotText) _emptySlotText->text = Formatted("SLOT {0}", _slotData->ID() + 1);
}

// Called again at each currency update while the locked face is up, so the purchase button follows
// what the player can afford. Without a context or storage the button stays disabled.
void ResourcesCraftingSlot::SetLockedFace() {
    const double price = _slotData->UnlockPrice();
    if (_lockedPurchasePrice) _lockedPurchasePrice->text = TextFormatterExtensions::exToIdleFormat(price, 1, 1);
    if (_lockedPurchaseButton)
        _lockedPurchaseButton->SetInteractivity(_context && _context->Storage && _context->Storage->CanTake(eStorageItem::Soft, price));
    if (_lockedText) _lockedText->text = Formatted("BUILD A SLOT {0}", _slotData->ID() + 1);
}

// Fills the parts that stay fixed for the recipe, then starts the routine that keeps the counts,
// the time and the bar current. The counts set here are the recipe's own amounts; the routine
// replaces them with the held ones.
void ResourcesCraftingSlot::SetActiveFace() {
    const auto icon = [this](eResourceItem resource) { return ResourceCellIcon::Of(_context ? _context->Resources : nullptr, resource); };
    const auto& output = _currentReceipt->Output();
    if (_activeOutput) {
        _activeOutput->SetSprite(icon(output.ResourceType));
        _activeOutput->SetCount(output.Count);
        _activeOutput->SetNotEnoughState(false, false);
    }
    const auto& inputs = _currentReceipt->Input();
    // Cells are matched to inputs by index. With three cells and two inputs the third cell is
    // hidden; with four inputs the first three are shown and the warning below reports the rest.
    for (std::size_t i = 0; i < _activeInputs.size(); ++i) {
        auto* cell = _activeInputs[i];
        if (!cell) continue;
        cell->Object().SetActive(i < inputs.size());
        if (i >= inputs.size()) continue;
        cell->SetSprite(icon(inputs[i].ResourceType));
        cell->SetCount(inputs[i].Count);
        // Clears the shortage colour and mark that a reused cell may still carry from another
        // recipe.
        cell->SetNotEnoughState(false, false);
    }
    if (inputs.size() > _activeInputs.size())
        engine::log::Warning("CRAFTING :: " + _currentReceipt->Name() + " needs " + std::to_string(inputs.size()) +
                             " inputs; the slot shows " + std::to_string(_activeInputs.size()));
    _craftingProgresRoutine = StartRoutine([this] { return ProgressRoutine(); });
    if (_slotData && !_slotData->IsCraftInProgress()) SetSkipIdle();
}

// With no craft running there is nothing to skip, so the button is disabled and the price shown is
// that of the recipe's full craft time.
void ResourcesCraftingSlot::SetSkipIdle() {
    if (!_skipTimeButton) return;
    _skipTimeButton->SetInteractivity(false);
    if (_ticketsPrice && _context && _context->Rewarded && _currentReceipt)
        _ticketsPrice->text = TextFormatterExtensions::exToIdleFormat(
            static_cast<double>(_context->Rewarded->GetRequiredTokensForSkipTime(_currentReceipt->TimeToCraft())), 1, 1);
}

void ResourcesCraftingSlot::UpdateSkipTimeButton() {
    if (!_slotData || !_context || !_context->Rewarded) return;
    const int tokens = _context->Rewarded->GetRequiredTokensForSkipTime(_slotData->CraftTimeLeft());
    // Enabled without looking at the token balance, because a click with too few tokens is still
    // useful: SkipCraftTime then opens the shop offer.
    if (_skipTimeButton) _skipTimeButton->SetInteractivity(true);
    if (_ticketsPrice) _ticketsPrice->text = TextFormatterExtensions::exToIdleFormat(static_cast<double>(tokens), 1, 1);
}

// Refreshes the active face every kProgressStep seconds. It starts by placing the bar directly at
// the current progress, so a craft already half done does not animate up from zero.
engine::Routine ResourcesCraftingSlot::ProgressRoutine() {
    auto& tweens = GetRuntime().Tweens();
    if (_activeCraftProgress) {
        tweens.Kill(_activeCraftProgress);
        _activeCraftProgress->SetProgress(_slotData && _slotData->IsCraftInProgress() ? _slotData->CraftProgress() : 0.f);
    }
    // Makes the idle time, bar and skip price be written once on entering the waiting state rather
    // than at every step. A running craft resets it, so the next wait is written again.
    bool waitingShown = false;
    while (true) {
        // Checked at each step because the slot can lose its recipe between two waits; the loop
        // then ends, and UpdateState starts a new one when the active face is next shown.
        if (!_slotData || !_slotData->IsReceiptSet() || !_currentReceipt) {
            if (_activeCraftProgress) _activeCraftProgress->SetProgress(0.f);
            co_return;
        }
        const auto& inputs = _currentReceipt->Input();
        const bool crafting = _slotData->IsCraftInProgress();
        for (std::size_t i = 0; i < inputs.size() && i < _activeInputs.size(); ++i) {
            auto* cell = _activeInputs[i];
            if (!cell) continue;
            // Fractions are cut off before both the comparison and the display: 4.9 held against 5
            // needed counts as 4 and is short, while 5.7 counts as 5 and is enough.
            const double held = std::trunc(_context->Resources->ResourceAmount(inputs[i].ResourceType));
            const bool short_ = held < inputs[i].Count;
            cell->SetCount(held, inputs[i].Count);
            // During a craft a shortage still colours the count, but the exclamation mark appears
            // only when no craft is running.
            cell->SetNotEnoughState(short_, short_ && !crafting);
        }
        if (_activeOutput) _activeOutput->SetCount(std::trunc(_context->Resources->ResourceAmount(_currentReceipt->Output().ResourceType)));
        if (crafting) {
            waitingShown = false;
            if (_activeCraftTime) _activeCraftTime->text = TextFormatterExtensions::exToHumanTimeFormat(_slotData->CraftTimeLeft());
            if (_activeCraftProgress) {
                const float target = _slotData->CraftProgress();
                tweens.Kill(_activeCraftProgress);
                // Only forward movement is animated, over the same 0.2 seconds as the wait, so the
                // bar arrives about when the next reading is taken. When progress falls, say from
                // 0.95 to 0.05 as a new craft begins, the bar jumps instead of sliding backwards.
                if (target > _activeCraftProgress->Progress())
                    TweenExtensions::DoSetProgress(*_activeCraftProgress, target, kProgressStep, engine::anim::EaseCurve::Linear);
                else
                    _activeCraftProgress->SetProgress(target);
            }
            UpdateSkipTimeButton();
        } else if (!waitingShown) {
            waitingShown = true;
            if (_activeCraftProgress) {
                tweens.Kill(_activeCraftProgress);
                _activeCraftProgress->SetProgress(0.f);
            }
            if (_activeCraftTime) _activeCraftTime->text = TextFormatterExtensions::exToHumanTimeFormat(_currentReceipt->TimeToCraft());
            SetSkipIdle();
        }
        co_await engine::WaitSeconds{kProgressStep};
    }
}

// Does not look at which currency changed. The empty face shows no price, and an idle active face
// keeps the full-time price set by SetSkipIdle, so neither needs a refresh.
void ResourcesCraftingSlot::OnCurrencyUpdated() {
    if (!_slotData) return;
    if (_face == Face::Locked) SetLockedFace();
    if (_face == Face::Active && _slotData->IsCraftInProgress()) UpdateSkipTimeButton();
}

void ResourcesCraftingSlot::Tap() const {
    if (_context && _context->Audio) _context->Audio->PlaySound(eSoundType::UIDefaultTap);
}

// Sends only the facility type and slot ID. The face changes when the window hears that the slot
// was unlocked and refills its views.
void ResourcesCraftingSlot::OnPurchaseButtonClicked() {
    if (!_slotData || !_context || !_context->SlotPurchase) return;
    _context->SlotPurchase->Dispatch(CraftSlotPurchaseData{_slotType, _slotData->ID()});
    Tap();
}

// Serves the empty face's select button and the active face's replace button, and the window calls
// it directly for a mission. The slot ID and type tell the recipe window which slot the choice is
// for.
void ResourcesCraftingSlot::OnSelectReceiptClicked() {
    if (!_slotData || !_context || !_context->Windows) return;
    auto request = std::make_shared<CraftingReceiptsWindowRequest>();
    request->FocusResource = static_cast<eResourceItem>(_focusResource);
    request->StartTab = _slotType;
    request->CraftSlotID = _slotData->ID();
    _context->Windows->RequestWindow(std::move(request));
}

void ResourcesCraftingSlot::OnClearReceiptClicked() {
    if (!_slotData || !_context || !_context->SlotClear) return;
    _context->SlotClear->Dispatch(CraftSlotClearData{_slotType, _slotData->ID()});
    Tap();
}

void ResourcesCraftingSlot::SkipCraftTime() {
    if (!_slotData || !_context || !_context->Rewarded || !_context->Storage) return;
    // Worked out again at the click, since the price on the label may be up to one progress step
    // old.
    const int tokens = _context->Rewarded->GetRequiredTokensForSkipTime(_slotData->CraftTimeLeft());
    if (_context->Storage->CanTake(eStorageItem::SpeedUpToken, tokens)) {
        Tap();
        if (_context->SkipCraftTime) _context->SkipCraftTime->Dispatch(*_slotData);
        return;
    }
    CraftingShopLink::OpenSpeedUpTokenOffer(_context->Windows);
}

void ResourcesCraftingSlot::AddTutorialButtonMarkerComponents() {
    if (_holder) TutorialMarkers::AddButtonMarker(*_holder, _emptySelectButton, "RefinerySlot");
    if (_progressTimeTutorial) TutorialMarkers::AddMarker(*_progressTimeTutorial, "RefineryProgressTime");
    if (_skipTimeTutorial) TutorialMarkers::AddButtonMarker(*_skipTimeTutorial, _skipTimeButton, "RefinerySkipTimeButton");
    if (_resourceOutputTutorial) TutorialMarkers::AddMarker(*_resourceOutputTutorial, "RefineryResourceOutput");
}

}  // namespace campfire
