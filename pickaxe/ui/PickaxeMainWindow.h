/*
 * Declares a view whose pointers are filled in stages: ReadFields reads the widget references,
 * Inject fills Context, and Start derives the slot table and the model data pointers. The update
 * methods rely on that order, and _started records that it has completed. Subscriptions and the
 * routine handle are members so that OnDestroy can end what Start and later refreshes began.
 */
#pragma once

#include <vector>

#include "base/enums/ePickaxeItemType.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "pickaxe/ui/PickaxeMainWindowContext.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class IPickaxeBattleData;
class IPickaxeLootData;
class PickaxeInventoryItem;
class PickaxeItemIconsConfig;
class UIButtonComponent;
class UIProgressBar;

// The expedition's main panel, on its canvas while the expedition is shown: picks, the hero's
// power and gear, the pickaxe's level and upgrade, and the buttons that start a loot run or open
// the upgrade, stats and item popups.
class PickaxeMainWindow : public BaseObjectView {
public:
    // Seconds between two refreshes of the upgrade timer and bar, so 0.25 gives about four a
    // second.
    static constexpr float kProgressStep = 0.25f;

    struct InventorySlot {
        ePickaxeItemType Type = ePickaxeItemType::Undefined;
        PickaxeInventoryItem* Slot = nullptr;
    };

    engine::Label* _playerPower = nullptr;
    UIButtonComponent* _powerInfoButton = nullptr;
    // Built by Start from _slotWidgets, leaving out null entries; if two share a type, the first
    // is the one used.
    std::vector<InventorySlot> _slots;
    UIButtonComponent* _pickaxeButton = nullptr;
    UIButtonComponent* _lootButton = nullptr;
    UIButtonComponent* _autoButton = nullptr;
    engine::Label* _picksCounter = nullptr;
    engine::SceneObject* _canUpgradeArrow = nullptr;
    engine::SceneObject* _upgradeProgressHolder = nullptr;
    engine::Label* _progressTimer = nullptr;
    UIProgressBar* _progressBar = nullptr;
    engine::Label* _currentLevel = nullptr;
    engine::SceneObject* _nextLevelArrow = nullptr;
    engine::Label* _nextLevel = nullptr;

    PickaxeMainWindowContext Context;

    void ReadFields(const engine::ComponentFields& fields);

    void OnPickaxeClick();
    void OnLootClick();
    void OnPowerInfoClick();
    void OnSlotClick(ePickaxeItemType slot);
    // True while the progress routine is alive, which can outlast the upgrade by one step;
    // UpdateUpgrade then leaves the hiding to it.
    bool IsProgressRunning() const;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void UpdatePicks();
    void UpdateEquipment();
    void UpdateButtons();
    void UpdateUpgrade();
    void HideProgress();
    void Subscribe();
    void Unsubscribe();
    engine::Routine ProgressRoutine();

    std::vector<PickaxeInventoryItem*> _slotWidgets;
    // Both point at data reached through the model and stay null until Start finds one.
    const IPickaxeBattleData* _battleData = nullptr;
    const IPickaxeLootData* _lootData = nullptr;
    const PickaxeItemIconsConfig* _icons = nullptr;
    bool _started = false;
    // Names the one progress routine; it is stopped before another is started.
    engine::RoutineHandle _progress;
    engine::Subscription _currency, _mode, _picks, _upgrade, _equipment;
    engine::Subscription _pickaxeClick, _lootClick, _autoClick, _powerClick;
};

}  // namespace campfire
