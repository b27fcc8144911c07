#include "game/SurvivorStatSources.h"

#include "core/contexts/GameBindings.h"
#include "crafting/observatory/LostTempleModel.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/di/Injector.h"
#include "pickaxe/gacha/GachaItemsModel.h"

namespace campfire {

SurvivorStatSources::SurvivorStatSources(engine::di::Injector& injector) {
    // Each source is its own folder's; a game built without one (the survivors' tests) hears nothing from it.
    if (auto* tree = injector.TryGet<CraftUpgradesModel>())
        _craft = tree->OnUpgradeActivated.Subscribe([this](const CraftUpgrade& upgrade) { OnCraftUpgradeActivated.Raise(upgrade.Type()); });
    if (auto* temple = injector.TryGet<LostTempleModel>()) _temple = temple->OnUpgradeStatusUpdate.Subscribe([this] { OnTempleStatusUpdate.Raise(); });
    // The survivors' stats follow the three benefit kinds they read, as each is put on or taken off.
    if (auto* gear = injector.TryGet<GachaItemsModel>())
        _gear = gear->OnAddBenefitEffect.Subscribe([this](eGachaItemBenefit kind, bool) {
            if (kind == eGachaItemBenefit::SurvivorCapacityBoost || kind == eGachaItemBenefit::SurvivorResourcePerTimeBoost ||
                kind == eGachaItemBenefit::BoostCollectTime)
                OnGearUpdated.Raise();
        });
}

void BindSurvivorStatSources(GameBindings& bindings) { bindings.Model<ISurvivorStatSources, SurvivorStatSources>(); }

}  // namespace campfire
