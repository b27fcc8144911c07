#pragma once

#include "engine/core/Event.h"
#include "base/enums/eTutorials.h"

namespace campfire {

// What the HUD and the navigation bar need of the features above this folder (tutorials are
// asked of ITutorialProgress): the refinery unlock, the campfire level and the pickaxe expedition. The
// composition root binds the answer and raises the events; without a binding every gated tab
// stays locked and the expedition stays closed.
class IGameUIFeatures {
public:
    virtual ~IGameUIFeatures() = default;

    virtual bool IsRefinedCraftingUnlocked() const = 0;
    virtual int CampfireLevel() const = 0;
    virtual bool IsPickaxeUnlocked() const = 0;
    virtual bool IsPickaxeActive() const = 0;
    virtual void SwitchToPickaxeMode() = 0;
    virtual void SwitchToIdleMode() = 0;

    engine::Event<> OnRefinedCraftingUnlocked;
    engine::Event<int> OnCampfireLevelUp;  // the campfire's new level
    engine::Event<> OnPickaxeActivityUpdated;
};

}  // namespace campfire
