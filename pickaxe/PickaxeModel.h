#pragma once

#include <functional>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "pickaxe/PickaxeModelSave.h"

namespace campfire {

// The pickaxe expedition: whether the player is in it and how far the hero got.
class PickaxeModel : public ASavableModel<PickaxeModelSave> {
public:
    static constexpr int kUnlockCampfireLevel = 3;

    explicit PickaxeModel(engine::di::Injector& injector);

    bool IsPickaxeActive() const { return _active; }
    void EnterPickaxeMode();
    void ExitPickaxeMode();

    // Open from the campfire level of the unlock on. The level comes from the island's
    // facilities; until someone tells the model how to read it, the expedition stays closed.
    bool IsPickaxeUnlocked() const;
    void SetCampfireLevelSource(std::function<int()> source) { _campfireLevel = std::move(source); }

    const PickaxeLoot& Loot() const { return SaveData->PickaxeLoot; }

    engine::Event<> OnActivityUpdated;

private:
    void CheckRanges();
    bool _active = false;
    std::function<int()> _campfireLevel;
};

}  // namespace campfire
