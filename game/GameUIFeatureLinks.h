/*
 * Declares the link between the UI's feature interface and the game's models, which it reaches
 * through the injector and holds as plain pointers it does not own.
 */
#pragma once

#include <memory>

#include "ui/hud/IGameUIFeatures.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class GameBindings;
class MapFacilitiesModel;
class PickaxeModel;
class ResourcesCraftingModel;
class TutorialModel;

// The HUD's and the navigation bar's view of the features above the UI, answered by their
// models.
class GameUIFeatureLinks : public IGameUIFeatures {
public:
    explicit GameUIFeatureLinks(engine::di::Injector& injector);

    bool IsTutorialCompleted(eTutorials tutorial) const override;
    bool IsRefinedCraftingUnlocked() const override;
    int CampfireLevel() const override;
    bool IsPickaxeUnlocked() const override;
    bool IsPickaxeActive() const override;
    void SwitchToPickaxeMode() override;
    void SwitchToIdleMode() override;

private:
    // Looked up at each call and may be null, so callers test it.
    PickaxeModel* Pickaxe() const;

    // Held by reference and used after construction, so the injector must outlive this object.
    engine::di::Injector& _injector;
    TutorialModel* _tutorials = nullptr;
    ResourcesCraftingModel* _crafting = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    // The callbacks capture this. _pickaxe is a subscription; the model itself comes from
    // Pickaxe().
    engine::Subscription _cheats, _craftingUnlocked, _levelup, _pickaxe;
};

void BindGameUIFeatureLinks(GameBindings& bindings);

}  // namespace campfire
