/*
 * Settles the pick held for the loot run, draws a price for the dropped piece, credits the coins
 * with a sound and a particle effect, and returns the expedition to idle. The price comes from the
 * ItemSell settings and the survivors' average upgrade price.
 */
#include "pickaxe/commands/PickaxeSellItemCommand.h"

#include "core/audio/AudioService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeSoftPrice.h"
#include "survivors/SurvivorsModel.h"
#include "ui/hud/HUDParticleAnimationParameters.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "world/storage/StorageModel.h"

namespace campfire {

PickaxeSellItemCommand::PickaxeSellItemCommand(engine::di::Injector& injector, const PickaxePlayerEquip& item, const glm::vec3& position)
    : _injector(injector), _item(item), _position(position) {}

void PickaxeSellItemCommand::Execute() {
    auto& pickaxe = _injector.Get<PickaxeModel>();
    // The loot run's outcome: its pick leaves the saved wallet with the coins of the drop.
    _injector.Get<StorageModel>().SettleHeld(eStorageItem::Pickaxe);
    // The piece itself does not change the price.
    const double reward = PickaxeSoftPrice::Draw(_injector.Get<engine::Runtime>().GetRandom(), pickaxe.CommonData().ItemSell.PriceGen,
                                                 _injector.Get<SurvivorsModel>().GetAvargeUpgradePrice());
    // A draw of 0, as when no survivor is unlocked, skips the credit, the sound and the particles
    // together.
    if (reward > 0.0) {
        _injector.Get<StorageModel>().Add(eStorageItem::Soft, reward, true, eStorageSource::Base);
        if (auto* audio = _injector.TryGet<AudioService>()) audio->PlaySound(eSoundType::RewardGet);
        // The effect starts at the tap position and shows the same reward that was just credited;
        // without the signal the coins are still paid.
        if (auto* particles = _injector.TryGet<ShowHUDParticleAnimationSignal>())
            particles->Dispatch(HUDParticleAnimationParameters(eParticleAnimationType::SoftCurrency, _position, 3, 0.f, reward, true,
                                                               eResourceItem::Undefined, nullptr));
    }
    // Outside the reward check, so the run ends even when the piece brought no coins.
    pickaxe.SwitchToIdleMode();
}

}  // namespace campfire
