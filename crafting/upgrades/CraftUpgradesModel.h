#pragma once

#include <string>
#include <vector>

#include "config/CraftUpgradeJson.h"
#include "base/enums/eResourceItem.h"
#include "core/saves/ASavableModel.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModelSave.h"
#include "engine/core/Event.h"

namespace campfire {

class ActivateCraftUpgradesSignal;
class AnalyticsModel;
class CraftUpgradesConfig;
class ITutorialProgress;
class ResourcesModel;
class StorageModel;
class WindowsService;

// The craft-upgrade tree: its nodes, which are bought, which are open to buy, and the start-up
// pass that re-applies the bought effects (they live in memory only).
class CraftUpgradesModel : public ASavableModel<CraftUpgradesModelSave> {
public:
    explicit CraftUpgradesModel(engine::di::Injector& injector);
    // From the given records instead of the document (model tests).
    CraftUpgradesModel(engine::di::Injector& injector, std::vector<CraftUpgradeJson> records);

    // Every node, in document order; a new list (the nodes are the model's).
    std::vector<CraftUpgrade*> Upgrades();
    float WindowContentPositionX() const { return SaveData->WindowContentPositionX; }
    float WindowContentPositionY() const { return SaveData->WindowContentPositionY; }
    // Kept for the record's next write; no write of its own.
    void SetContentPosition(float x, float y);

    void RecalculateUpgradesEffectsOnStart();
    // Marks the node bought and opens its children; the caller checked and pays.
    void PurchaseUpgrade(CraftUpgrade& upgrade);
    // Raised by the activation command after the node's effect.
    void ActivateUpgrade(const CraftUpgrade& upgrade) { OnUpgradeActivated.Raise(upgrade); }

    bool CanPurchaseUpgrade(const CraftUpgrade& upgrade) const;
    bool CanPurchaseAnyUpgrade() const;
    CraftUpgrade* GetCraftUpgrade(eCraftUpgradeType type, int level);
    CraftUpgrade* FindUpgrade(const std::string& id);
    bool IsCraftUpgradePurchased(eCraftUpgradeType type, int level) const;
    bool IsCraftUpgradesFeatureUnlocked() const;
    bool HasActiveNextRegionUpgrade() const;
    static eCraftUpgradeType GetUpgradeTypeByResourceType(eResourceItem resource);
    static eResourceItem GetResourceTypeByUpgradeType(eCraftUpgradeType type);
    // The first node of that kind not yet bought; none: nothing opens.
    void OpenCraftUpgradeWindowWithFocus(eCraftUpgradeType type);
    // That node, whatever its state, above the queue.
    void OpenCraftUpgradeWindowWithFocus(const CraftUpgrade& upgrade);

    engine::Event<const CraftUpgrade&> OnUpgradeStatusChanged;
    engine::Event<const CraftUpgrade&> OnUpgradeActivated;
    engine::Event<const CraftUpgrade&> OnUpgradePurchased;

private:
    static std::vector<CraftUpgradeJson> ReadRecords(engine::di::Injector& injector);
    void CheckRanges();
    void Build();
    bool IsSaved(const std::string& id) const;
    void Track(const CraftUpgrade& upgrade, bool purchased) const;

    ResourcesModel& _resources;
    StorageModel& _storage;
    ActivateCraftUpgradesSignal& _activate;
    WindowsService* _windows = nullptr;
    AnalyticsModel* _analytics = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    const CraftUpgradesConfig* _assets = nullptr;
    std::vector<CraftUpgradeJson> _config;
    std::vector<std::unique_ptr<CraftUpgrade>> _upgrades;
};

}  // namespace campfire
