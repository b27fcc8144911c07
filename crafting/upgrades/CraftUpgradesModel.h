#pragma once

#include <vector>

#include "core/saves/ASavableModel.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModelSave.h"
#include "engine/core/Event.h"

namespace campfire {

class ActivateCraftUpgradesSignal;

// The craft-upgrade tree: which upgrades exist and which were bought.
class CraftUpgradesModel : public ASavableModel<CraftUpgradesModelSave> {
public:
    explicit CraftUpgradesModel(engine::di::Injector& injector);

    // The tree; read from its configuration by the tree's own code, or set by tests.
    void SetUpgrades(std::vector<CraftUpgrade> upgrades) { _upgrades = std::move(upgrades); }
    const std::vector<CraftUpgrade>& Upgrades() const { return _upgrades; }
    bool IsPurchased(std::int32_t id) const;
    void MarkPurchased(std::int32_t id);

    // Activates, once each, the highest-level bought upgrade of every kind that is not
    // one-time, so their effects hold again after a start.
    void RecalculateUpgradesEffectsOnStart();
    // Raised by the activation command after the effect is applied.
    void NotifyActivated(const CraftUpgrade& upgrade) { OnUpgradeActivated.Raise(upgrade); }

    engine::Event<CraftUpgrade> OnUpgradeActivated;

private:
    ActivateCraftUpgradesSignal& _activate;
    std::vector<CraftUpgrade> _upgrades;
};

}  // namespace campfire
