#pragma once

#include "engine/di/Injector.h"

namespace campfire {

// What console options reach: the rewarded-video service, AlertsModel, StorageModel,
// LocalSaveManagerService, ConfigsProviderService, WindowsService, SurvivorsModel, MapsModel,
// MapSlimesModel, PickaxeModel, ResourcesModel, ResourcesCraftingModel, MissionsModel,
// TutorialModel, UnitsModel, RewardedModel, RewardedCarouselModel, RewardedLuckyWheelModel, the
// survivor-unlock, idle-mode, pickaxe-mode, pickaxe idle/loot/boss-fight, gacha loot-box and
// gameplay-UI signals, GachaItemsModel, ShopModel and VipBonusModel. Most of them live in the
// subsystems above this one, so an option asks for the one it needs by type when it runs, from
// the game context the console was set up in.
class DebugConsoleContext {
public:
    DebugConsoleContext() = default;
    explicit DebugConsoleContext(engine::di::Injector& injector) : _injector(&injector) {}

    template <class T>
    T* Get() const {
        // Cheats reach for models a build may leave out: a missing one is a cheat that does nothing.
        return _injector ? _injector->TryGet<T>() : nullptr;
    }
    bool IsBound() const { return _injector != nullptr; }

private:
    engine::di::Injector* _injector = nullptr;
};

}  // namespace campfire
