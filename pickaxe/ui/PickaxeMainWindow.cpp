/*
 * Drives a panel that mirrors model state into widgets and turns clicks into window requests or a
 * loot signal, writing no game state itself. Start caches the model's battle and loot data, paints
 * everything through Refresh and then subscribes; after that each event repaints only the parts it
 * can affect. The time left of an upgrade is polled by a routine rather than pushed by an event.
 * Being shown again runs Refresh once more, which also restarts that routine, and destruction
 * drops the subscriptions and the routine.
 */
#include "pickaxe/ui/PickaxeMainWindow.h"

#include <memory>
#include <string>

#include "base/enums/eStorageItem.h"
#include "base/format/TextFormatterExtensions.h"
#include "config/PickaxeItemIconsConfig.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeStartLootSignal.h"
#include "pickaxe/popups/PickaxeItemInfoPopupRequest.h"
#include "pickaxe/popups/PickaxePackOfferPopupRequest.h"
#include "pickaxe/popups/PickaxeStatsPopupRequest.h"
#include "pickaxe/popups/PickaxeUpgradePopupRequest.h"
#include "pickaxe/ui/PickaxeInventoryItem.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowsService.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void PickaxeMainWindow::ReadFields(const engine::ComponentFields& f) {
    f.ReadRef("_playerPower", _playerPower);
    f.ReadRef("_powerInfoButton", _powerInfoButton);
    // The widgets resolve once the template is built; each carries its own slot type.
    f.ReadRefs("_slots", _slotWidgets);
    f.ReadRef("_pickaxeButton", _pickaxeButton);
    f.ReadRef("_lootButton", _lootButton);
    f.ReadRef("_autoButton", _autoButton);
    f.ReadRef("_picksCounter", _picksCounter);
    f.ReadObject("_canUpgradeArrow", _canUpgradeArrow);
    f.ReadObject("_upgradeProgressHolder", _upgradeProgressHolder);
    f.ReadRef("_progressTimer", _progressTimer);
    f.ReadRef("_progressBar", _progressBar);
    f.ReadRef("_currentLevel", _currentLevel);
    f.ReadObject("_nextLevelArrow", _nextLevelArrow);
    f.ReadRef("_nextLevel", _nextLevel);
}

void PickaxeMainWindow::Inject(engine::di::Injector& injector) {
    Context.AudioService = injector.TryGet<AudioService>();
    Context.WindowsService = injector.TryGet<WindowsService>();
    Context.ConfigsProviderService = injector.TryGet<ConfigsProviderService>();
    Context.PickaxeModel = injector.TryGet<PickaxeModel>();
    Context.StorageModel = injector.TryGet<StorageModel>();
    Context.PickaxeStartLootSignal = injector.TryGet<PickaxeStartLootSignal>();
}

// Pairs each widget that resolved with its own slot type, so UpdateEquipment can look widgets up
// by type. Without a model it returns before _started is set: OnEnable then does nothing and no
// event or button is listened to, which is why the update methods can use the model, _battleData
// and _lootData unchecked.
void PickaxeMainWindow::Start() {
    _slots.clear();
    for (PickaxeInventoryItem* w : _slotWidgets)
        if (w) _slots.push_back({w->_slotType, w});
    PickaxeModel* pickaxe = Context.PickaxeModel;
    if (!pickaxe) return;
    _battleData = &pickaxe->BattleData();
    _lootData = &pickaxe->LootData();
    _icons = Context.ConfigsProviderService ? Context.ConfigsProviderService->Get<PickaxeItemIconsConfig>() : nullptr;
    _started = true;
    Refresh();
    Subscribe();
}

// Routines stop while the expedition is hidden; back on screen the panel catches up.
void PickaxeMainWindow::OnEnable() {
    // Enabling can come before Start, when _battleData and _lootData are still null, so the flag
    // holds the refresh back until they are set.
    if (_started) Refresh();
}

void PickaxeMainWindow::Refresh() {
    UpdatePicks();
    UpdateEquipment();
    UpdateButtons();
    UpdateUpgrade();
}

// The handlers and the routine capture this panel, so both have to end before it goes away.
void PickaxeMainWindow::OnDestroy() {
    Unsubscribe();
    StopRoutine(_progress);
}

// Needs a model, which Start has checked. Handles from an earlier call are dropped first, so a
// source that is absent this time leaves no old handler behind.
void PickaxeMainWindow::Subscribe() {
    Unsubscribe();
    PickaxeModel* pickaxe = Context.PickaxeModel;
    if (Context.StorageModel)
        _currency = Context.StorageModel->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            // Only two currencies matter here. Picks change the counter, while Hard pays for the
            // pickaxe upgrade and so decides whether the upgrade arrow shows; other items are
            // ignored.
            if (item == eStorageItem::Pickaxe) {
                UpdateButtons();
                UpdatePicks();
            } else if (item == eStorageItem::Hard) {
                UpdateButtons();
                UpdateUpgrade();
            }
        });
    _mode = pickaxe->OnModeUpdated.Subscribe([this] { UpdateButtons(); });
    _picks = pickaxe->OnPicksAmountUpdated.Subscribe([this] { UpdatePicks(); });
    // Fires into both updates because the level labels are written by UpdateButtons and the
    // progress and arrow by UpdateUpgrade.
    _upgrade = pickaxe->OnPickaxeUpgrade.Subscribe([this] {
        UpdateButtons();
        UpdateUpgrade();
    });
    _equipment = pickaxe->OnEquipmentUpdated.Subscribe([this] { UpdateEquipment(); });
    if (_pickaxeButton) _pickaxeClick = _pickaxeButton->OnClicked.Subscribe([this] { OnPickaxeClick(); });
    if (_lootButton) _lootClick = _lootButton->OnClicked.Subscribe([this] { OnLootClick(); });
    if (_powerInfoButton) _powerClick = _powerInfoButton->OnClicked.Subscribe([this] { OnPowerInfoClick(); });
}

void PickaxeMainWindow::Unsubscribe() {
    _currency.Reset();
    _mode.Reset();
    _picks.Reset();
    _upgrade.Reset();
    _equipment.Reset();
    _pickaxeClick.Reset();
    _lootClick.Reset();
    _autoClick.Reset();
    _powerClick.Reset();
}

void PickaxeMainWindow::UpdatePicks() {
    if (_picksCounter && Context.StorageModel)
        _picksCounter->text = TextFormatterExtensions::exToIdleFormat(Context.StorageModel->Count(eStorageItem::Pickaxe), 1, 1);
}

// Repaints the power number and the gear slots together, since both follow from what is worn. The
// walk goes over the worn pieces, not the widgets: a piece whose type has no widget is skipped,
// and a widget whose type is not in the list keeps what it showed.
void PickaxeMainWindow::UpdateEquipment() {
    PickaxeModel* pickaxe = Context.PickaxeModel;
    if (_playerPower)
        _playerPower->text = TextFormatterExtensions::exToIdleFormat(pickaxe->CalculatePowerLevel(pickaxe->CalculateCurrentPlayerStats()), 1, 1);
    for (const PickaxePlayerEquip& equip : _battleData->PlayerEquip()) {
        PickaxeInventoryItem* widget = nullptr;
        for (const InventorySlot& s : _slots)
            if (s.Type == equip.SlotType) {
                widget = s.Slot;
                break;
            }
        if (!widget) continue;
        // An undefined item stands for an empty slot, so it gets neither icon nor callback here.
        if (equip.Item == ePickaxeItems::Undefined) {
            widget->SetEmpty();
            continue;
        }
        std::string icon, frame;
        // The item picks the icon and its rarity picks the frame. Without the config both names
        // stay empty, but the slot still gets its level and its callback.
        if (_icons) {
            icon = _icons->ItemIcons.GetSprite(equip.Item);
            frame = _icons->ItemFrames.GetSprite(static_cast<ePickaxeRarity>(equip.ItemRarity));
        }
        widget->SetItem(equip.SlotType, icon, frame, equip.Level);
        // Only the slot type travels with the click, so the popup is asked for a slot and not for
        // a particular item.
        widget->SetCallback([this](ePickaxeItemType slot) { OnSlotClick(slot); });
    }
}

void PickaxeMainWindow::UpdateButtons() {
    PickaxeModel* pickaxe = Context.PickaxeModel;
    // The automatic run is not offered: the button is shown but never takes a tap.
    if (_autoButton) _autoButton->SetInteractivity(false);
    // A run can start only from Idle; OnModeUpdated brings control back here, so the button
    // follows each mode change.
    if (_lootButton) _lootButton->SetInteractivity(pickaxe->CurrentMode() == ePickaxeMode::Idle);
    // At level 7 the labels read "LVL 7" and "8". The second is written even when it is hidden, so
    // it is already right when UpdateUpgrade shows it.
    const int level = _lootData->PickaxeLevel();
    if (_currentLevel) _currentLevel->text = "LVL " + std::to_string(level);
    if (_nextLevel) _nextLevel->text = std::to_string(level + 1);
}

// Chooses between two looks: a running upgrade shows progress and the next level and hides the
// arrow, otherwise the arrow tells whether an upgrade can be bought now.
void PickaxeMainWindow::UpdateUpgrade() {
    PickaxeModel* pickaxe = Context.PickaxeModel;
    if (_lootData->IsUpgradeActive()) {
        if (_canUpgradeArrow) _canUpgradeArrow->SetActive(false);
        if (_upgradeProgressHolder) _upgradeProgressHolder->SetActive(true);
        if (_nextLevelArrow) _nextLevelArrow->SetActive(true);
        if (_nextLevel) _nextLevel->Object().SetActive(true);
        // This branch is reached again while an upgrade runs, for instance when Hard changes, so
        // the old routine is stopped first to keep a single one. A hidden panel starts none;
        // OnEnable gets here again through Refresh and starts it then.
        StopRoutine(_progress);
        if (IsActiveAndEnabled()) _progress = StartRoutine([this] { return ProgressRoutine(); });
        return;
    }
    // An upgrade that just ended leaves its progress to the routine's next tick.
    if (!IsProgressRunning()) HideProgress();
    // The order of the tests matters: at the maximum level the first one fails and the upgrade
    // data is not asked for. Below it, the arrow needs a storage model that can cover the price in
    // Hard.
    const bool canUpgrade = _lootData->PickaxeLevel() != pickaxe->GetMaxPickaxeLevel() && Context.StorageModel &&
                            Context.StorageModel->CanTake(eStorageItem::Hard, pickaxe->GetPickaxeUpgradeData().Price);
    if (_canUpgradeArrow) _canUpgradeArrow->SetActive(canUpgrade);
}

bool PickaxeMainWindow::IsProgressRunning() const { return GetRuntime().Routines().IsRunning(_progress); }

// Writes the labels before the first wait, so the timer is right as soon as it appears. The end of
// an upgrade is noticed at the next check, up to 0.25 seconds of waiting later, and the routine
// then hides the progress itself.
engine::Routine PickaxeMainWindow::ProgressRoutine() {
    while (_lootData->IsUpgradeActive()) {
        if (_progressTimer) _progressTimer->text = TextFormatterExtensions::exToHumanTimeFormat(_lootData->UpgradeTimeLeft());
        if (_progressBar) _progressBar->SetProgress(_lootData->UpgradeProgress());
        co_await engine::WaitSeconds{kProgressStep};
    }
    HideProgress();
}

// The next level and its arrow are shown only during an upgrade, so they go together with the bar.
void PickaxeMainWindow::HideProgress() {
    if (_upgradeProgressHolder) _upgradeProgressHolder->SetActive(false);
    if (_nextLevelArrow) _nextLevelArrow->SetActive(false);
    if (_nextLevel) _nextLevel->Object().SetActive(false);
}

void PickaxeMainWindow::OnPickaxeClick() {
    if (Context.WindowsService) Context.WindowsService->RequestWindow(std::make_shared<PickaxeUpgradePopupRequest>());
}

// Checks the mode again rather than rely on the button being disabled. With at least one whole
// pick the signal goes out and the tap sound plays; a count of 0.5 or 0 opens the pack offer
// instead. No pick is taken here.
void PickaxeMainWindow::OnLootClick() {
    PickaxeModel* pickaxe = Context.PickaxeModel;
    if (!pickaxe || pickaxe->CurrentMode() != ePickaxeMode::Idle) return;
    if (Context.StorageModel && Context.StorageModel->Count(eStorageItem::Pickaxe) >= 1.0) {
        if (Context.PickaxeStartLootSignal) Context.PickaxeStartLootSignal->Dispatch();
        if (Context.AudioService) Context.AudioService->PlaySound(eSoundType::UIDefaultTap);
        return;
    }
    if (Context.WindowsService) Context.WindowsService->RequestWindow(std::make_shared<PickaxePackOfferPopupRequest>());
}

void PickaxeMainWindow::OnPowerInfoClick() {
    if (!Context.PickaxeModel || !Context.WindowsService) return;
    // The stats are calculated at the click and carried in the request, from the same call that
    // feeds the power label.
    auto request = std::make_shared<PickaxeStatsPopupRequest>();
    request->IsPlayer = true;
    request->Stats = Context.PickaxeModel->CalculateCurrentPlayerStats();
    Context.WindowsService->RequestWindow(request);
}

void PickaxeMainWindow::OnSlotClick(ePickaxeItemType slot) {
    if (!Context.WindowsService) return;
    auto request = std::make_shared<PickaxeItemInfoPopupRequest>();
    request->SlotType = slot;
    Context.WindowsService->RequestWindow(request);
}

}  // namespace campfire
