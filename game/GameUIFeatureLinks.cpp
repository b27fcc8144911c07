/*
 * Answers the UI's questions about crafting, facilities and the pickaxe from their models, and
 * passes the models' signals on as its own events. A model that is not there gives a plain answer,
 * false or level 0, instead of an error.
 */
#include "game/GameUIFeatureLinks.h"

#include "core/contexts/GameBindings.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "pickaxe/PickaxeModel.h"
#include "base/constants/Gameplay.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

// The crafting and facilities models are looked up once, here; if one is null now, its answers
// keep their defaults for this object's life.
GameUIFeatureLinks::GameUIFeatureLinks(engine::di::Injector& injector)
    : _injector(injector),
      _crafting(injector.TryGet<ResourcesCraftingModel>()),
      _facilities(injector.TryGet<MapFacilitiesModel>()) {
    if (_crafting)
        _craftingUnlocked = _crafting->OnFeatureUnlocked.Subscribe([this](eCraftingType type) {
            // Other crafting types are filtered out, so listeners hear of the refined one alone.
            if (type == eCraftingType::Refined) OnRefinedCraftingUnlocked.Raise();
        });
    if (_facilities)
        _levelup = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) {
            if (type == eFacilityType::CampFire) OnCampfireLevelUp.Raise(_facilities->CampfireLevel());
        });
    // Subscribes only if the model exists at this moment, although the queries below look it up
    // afresh.
    if (auto* pickaxe = Pickaxe()) _pickaxe = pickaxe->OnActivityUpdated.Subscribe([this] { OnPickaxeActivityUpdated.Raise(); });
}

bool GameUIFeatureLinks::IsRefinedCraftingUnlocked() const { return _crafting && _crafting->IsUnlocked(eCraftingType::Refined); }

// The saved level: the HUD and the bar ask at their start, before the island's campfire is on the map.
int GameUIFeatureLinks::CampfireLevel() const { return _facilities ? _facilities->GetFacilityLevel(eFacilityType::CampFire) : 0; }

PickaxeModel* GameUIFeatureLinks::Pickaxe() const { return _injector.TryGet<PickaxeModel>(); }

// The unlock level itself counts as unlocked. Without a facilities model the level compared is 0.
bool GameUIFeatureLinks::IsPickaxeUnlocked() const { return CampfireLevel() >= Constants::Gameplay::PickaxeUnlockCampfireLevel; }

bool GameUIFeatureLinks::IsPickaxeActive() const {
    auto* pickaxe = Pickaxe();
    return pickaxe && pickaxe->IsPickaxeActive();
}

void GameUIFeatureLinks::SwitchToPickaxeMode() {
    auto* pickaxe = Pickaxe();
    if (!pickaxe) return;
    engine::log::Info("NAVIGATION :: pickaxe mode on (the expedition screen is not in the game yet)");
    pickaxe->EnterPickaxeMode();
}

void GameUIFeatureLinks::SwitchToIdleMode() {
    auto* pickaxe = Pickaxe();
    // Leaves only a mode that is on, so a repeated call does nothing; entering has no such check.
    if (pickaxe && pickaxe->IsPickaxeActive()) pickaxe->ExitPickaxeMode();
}

void BindGameUIFeatureLinks(GameBindings& bindings) {
    bindings.Model<IGameUIFeatures, GameUIFeatureLinks>();
}

}  // namespace campfire
