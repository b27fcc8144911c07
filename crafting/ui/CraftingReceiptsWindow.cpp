/*
 * Shows one facility's recipes as a list of reused rows and sends the chosen one to a craft slot.
 * Inject gathers the services into a context that is passed on to the rows; OnOpened takes the tab
 * and slot from the request and calls UpdateReceipts. UpdateReceipts binds one row per recipe,
 * hides the rest and may start FocusRoutine; it runs again when a recipe of the open tab is
 * unlocked. Choosing a row dispatches the slot signal and closes the window. OnBeforeClose drops
 * the handlers but keeps the spawned rows for the next opening.
 */
#include "crafting/ui/CraftingReceiptsWindow.h"

#include "base/enums/eTutorials.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/tutorial/ITutorialProgress.h"
#include "crafting/resources/CraftReceiptPurchaseSignal.h"
#include "crafting/resources/CraftSlotSetReceiptSigmal.h"
#include "crafting/resources/CraftingReceipt.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/ui/ReceiptSlot.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "ui/widgets/ScrollRectMover.h"
#include "ui/windows/WindowTemplates.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

// Has to run before the window opens: OnOpened uses Crafting without a null check.
void CraftingReceiptsWindow::Inject(engine::di::Injector& in) {
    _context.Resources = &in.Get<ResourcesModel>();
    _context.Storage = &in.Get<StorageModel>();
    _context.Crafting = &in.Get<ResourcesCraftingModel>();
    _context.Configs = &in.Get<ConfigsProviderService>();
    _context.ReceiptPurchase = &in.Get<CraftReceiptPurchaseSignal>();
    _context.SetReceipt = &in.Get<CraftSlotSetReceiptSigmal>();
    _context.Audio = &in.Get<AudioService>();
    _context.Tutorials = &in.Get<ITutorialProgress>();
}

void CraftingReceiptsWindow::Uninject() { _context = {}; }

void CraftingReceiptsWindow::OnOpened() {
    if (_closeButton) _closeClick = _closeButton->OnClicked.Subscribe([this] { Close(); });
    // An unlock in another tab is ignored, since its rows are not on screen.
    _unlocked = _context.Crafting->OnReceiptUnlocked.Subscribe([this](eCraftingType type, std::int32_t) {
        if (type == _currentTab) UpdateReceipts();
    });
    // Set before UpdateReceipts, which picks the recipes by _currentTab. Without a request the
    // window falls back to Refined and slot 0.
    _currentTab = WindowArgs ? WindowArgs->StartTab : eCraftingType::Refined;
    _craftSlot = WindowArgs ? WindowArgs->CraftSlotID : 0;
    UpdateReceipts();
    // _shown > 0 also guarantees that front() exists, because each shown row comes from
    // _spawnedReceipts.
    if (_context.Tutorials && _context.Tutorials->CurrentTutorialRunning() == eTutorials::T9_RefineryIntroduction && _shown > 0 &&
        _spawnedReceipts.front()->_holder)
        TutorialMarkers::AddButtonMarker(*_spawnedReceipts.front()->_holder, _spawnedReceipts.front()->_activeSelectButton, "RefineryRecipe");
}

// Callers must ask for indexes in order, because a missing row is appended at the end: with 3 rows
// spawned, Row(3) adds the fourth.
ReceiptSlot* CraftingReceiptsWindow::Row(std::size_t index) {
    if (index < _spawnedReceipts.size()) return _spawnedReceipts[index];
    auto* row = WindowTemplates::Spawn<ReceiptSlot>(GetRuntime(), _rowTemplate, _slotsList ? _slotsList : &Object());
    if (!row) {
        if (!_warnedTemplate) engine::log::Error("CRAFTING :: the recipe row template [" + _rowTemplate + "] is missing or carries no row");
        _warnedTemplate = true;
        return nullptr;
    }
    _spawnedReceipts.push_back(row);
    return row;
}

void CraftingReceiptsWindow::UpdateReceipts() {
    // The routine holds a row pointer, and that row may be about to show another recipe.
    StopRoutine(_focusRoutine);
    // Rows are subscribed anew below; old handlers left in place would report one choice several
    // times.
    _selected.clear();
    _focusTarget = nullptr;
    const auto& receipts = _context.Crafting->GetReceiptsFor(_currentTab);
    const eResourceItem focus = WindowArgs ? WindowArgs->FocusResource : eResourceItem::Undefined;
    std::size_t shown = 0;
    const CraftingReceipt* previous = nullptr;
    for (const auto& receipt : receipts) {
        auto* row = Row(shown);
        if (!row) break;
        row->Dispose();
        row->SetContext(_context);
        row->InitData(_currentTab, receipt, previous);
        row->Object().SetActive(true);
        // FocusRoutine punches the scale, so a reused row is put back to full size.
        row->Object().GetTransform().SetLocalScale({1.f, 1.f, 1.f});
        _selected.push_back(row->OnReceiptSelected.Subscribe([this](eCraftingType type, std::int32_t id) { OnReceiptSelected(type, id); }));
        // The first recipe with the wanted output wins; Undefined means no focus.
        if (!_focusTarget && focus != eResourceItem::Undefined && receipt.Output().ResourceType == focus) _focusTarget = row;
        previous = &receipt;
        ++shown;
    }
    // Counts recipes, not spawned rows: with the defaults, 2 recipes give a height of 875 and 3
    // give 1600.
    if (_resizeTarget) _resizeTarget->sizeDelta.y = receipts.size() <= 2 ? _slimSize : _fullSize;
    // Rows left from a longer list: with 5 spawned and 3 shown, rows 3 and 4 are hidden.
    for (std::size_t i = shown; i < _spawnedReceipts.size(); ++i) {
        _spawnedReceipts[i]->Dispose();
        _spawnedReceipts[i]->Object().SetActive(false);
    }
    _shown = static_cast<int>(shown);
    if (_focusTarget) {
        ReceiptSlot* target = _focusTarget;
        _focusRoutine = StartRoutine([this, target] { return FocusRoutine(target); });
    }
}

engine::Routine CraftingReceiptsWindow::FocusRoutine(ReceiptSlot* row) {
    co_await engine::NextFrame{};
    if (_listMover)
        if (auto* rect = row->Object().GetComponent<engine::RectTransform>()) _listMover->FocusOnItem(*rect);
    co_await engine::WaitSeconds{0.5f};
    auto& tweens = GetRuntime().Tweens();
    for (int pulse = 0; pulse < 2; ++pulse) {
        auto tween = tweens.PunchScale(row->Object().GetTransform(), {0.075f, 0.075f, 0.f}, 0.5f, 0, 0.f);
        co_await tween;
        // The pause falls between the two pulses, not after the second.
        if (pulse == 0) co_await engine::WaitSeconds{0.1f};
    }
}

void CraftingReceiptsWindow::OnReceiptSelected(eCraftingType type, std::int32_t receipt) {
    if (!_context.SetReceipt) return;
    _context.SetReceipt->Dispatch(CraftSlotSetData{type, _craftSlot, receipt});
    Close();
}

void CraftingReceiptsWindow::OnBeforeClose() {
    StopRoutine(_focusRoutine);
    _closeClick.Reset();
    _unlocked.Reset();
    _selected.clear();
    for (auto* row : _spawnedReceipts) row->Dispose();
}

}  // namespace campfire
