/*
 * Sells one ability level for soft currency. Execute checks that storage can cover the price,
 * raises the level, takes the payment and reports some of the levels reached to analytics.
 */
#include "survivors/commands/SurvivorUpgradeAbilityCommand.h"

#include "core/analytics/AnalyticsModel.h"
#include "engine/log/Log.h"
#include "survivors/Survivor.h"
#include "world/storage/StorageModel.h"

namespace campfire {

SurvivorUpgradeAbilityCommand::SurvivorUpgradeAbilityCommand(engine::di::Injector& injector, Survivor* const& survivor,
                                                             const eSurvivorAbility& ability)
    : _survivor(survivor),
      _ability(ability),
      _storage(injector.Get<StorageModel>()),
      _analytics(&injector.Get<AnalyticsModel>()) {}

void SurvivorUpgradeAbilityCommand::Execute() {
    if (!_survivor) {
        engine::log::Warning("SURVIVORS :: an ability purchase without a survivor does nothing");
        return;
    }
    // Kept in a variable because the price belongs to the next level: asked again after the
    // upgrade, it would be that of the level after.
    const double price = _survivor->GetAbilityNextLevelPrice(_ability);
    if (!_storage.CanTake(eStorageItem::Soft, price)) return;  // the window shows why
    _survivor->UpgradeAbility(_ability);
    _storage.Take(eStorageItem::Soft, price);
    const int level = _survivor->GetAbilityLevel(_ability);
    // Only multiples of five are reported: reaching level 5 or 10 is tracked, 6 is not.
    if (_analytics && level % 5 == 0)
        _analytics->TrackSurvivorUpgrade(std::string(EnumInfo<eSurvivorAbility>::NameOf(_ability)), _survivor->Name(),
                                         _survivor->Level(), level);
}

}  // namespace campfire
