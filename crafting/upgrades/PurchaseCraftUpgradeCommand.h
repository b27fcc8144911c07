#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class ActivateCraftUpgradesSignal;
class AudioService;
class CraftUpgrade;
class CraftUpgradesModel;
class ResourcesModel;
class StorageModel;
class WindowsService;

// Buys a node: records it, takes its resources then its coins, applies its effect once and
// plays the completion sound. A node that is not open, or that the stock cannot pay, is refused.
class PurchaseCraftUpgradeCommand : public engine::di::Command {
public:
    PurchaseCraftUpgradeCommand(engine::di::Injector& injector, CraftUpgrade* const& upgrade);
    void Execute() override;

private:
    CraftUpgrade* _upgrade;
    CraftUpgradesModel& _craftUpgrades;
    ResourcesModel& _resources;
    StorageModel& _storage;
    ActivateCraftUpgradesSignal& _activate;
    AudioService* _audio;
    WindowsService* _windows;
};

}  // namespace campfire
