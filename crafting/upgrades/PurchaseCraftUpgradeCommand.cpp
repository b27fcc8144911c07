/*
 * Carries out the purchase of one node, from the check to the payment, the effect and the sound.
 * The model records the purchase, the stock models take the cost, and the activation signal
 * applies the effect. Everything hangs on the check at the start of Execute, because neither the
 * model's PurchaseUpgrade nor the steps after it check again.
 */
#include "crafting/upgrades/PurchaseCraftUpgradeCommand.h"

#include <memory>

#include "core/audio/AudioService.h"
#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/log/Log.h"
#include "ui/windows/WindowsService.h"
#include "world/objectives/NextRegionWindowRequest.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

PurchaseCraftUpgradeCommand::PurchaseCraftUpgradeCommand(engine::di::Injector& injector, CraftUpgrade* const& upgrade)
    : _upgrade(upgrade),
      _craftUpgrades(injector.Get<CraftUpgradesModel>()),
      _resources(injector.Get<ResourcesModel>()),
      _storage(injector.Get<StorageModel>()),
      _activate(injector.Get<ActivateCraftUpgradesSignal>()),
      _audio(&injector.Get<AudioService>()),
      _windows(&injector.Get<WindowsService>()) {}

void PurchaseCraftUpgradeCommand::Execute() {
    // The signal carries a plain pointer, so null is possible and is ignored.
    if (!_upgrade) return;
    // A second dispatch, or one for a locked node, would pay again or skip the tree's order.
    if (_upgrade->State() != eState::Unlocked || !_craftUpgrades.CanPurchaseUpgrade(*_upgrade)) {
        engine::log::Warning("CRAFT UPGRADES :: node " + _upgrade->ID() + " cannot be bought now");
        return;
    }
    // The node leaves Unlocked here, before anything is paid, so a dispatch repeated from now on
    // fails the check above. Listeners to the purchase events still see the stock before payment.
    _craftUpgrades.PurchaseUpgrade(*_upgrade);
    if (_upgrade->HasRequirementsToPurchase()) {
        for (const auto& line : _upgrade->GetRequiredResources()) _resources.TakeResource(line.Type, line.Amount);
        for (const auto& line : _upgrade->GetRequiredCurrency()) _storage.Take(line.Type, line.Amount);
    }
    // A list of one, since the signal takes the same kind of list that the start-up pass sends.
    _activate.Dispatch(std::vector<const CraftUpgrade*>{_upgrade});
    if (_audio) _audio->PlaySound(eSoundType::CraftUpgradeDone);
    // Asked for last, after the effect has been dispatched.
    if (_upgrade->Type() == eCraftUpgradeType::NextRegion && _windows)
        if (!_windows->RequestWindow(std::make_shared<NextRegionWindowRequest>()))
            engine::log::Warning("CRAFT UPGRADES :: the next-region window could not open");
}

}  // namespace campfire
