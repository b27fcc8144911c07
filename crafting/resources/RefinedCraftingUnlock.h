#pragma once

#include "ui/navigation/IRefinedCraftingUnlock.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ResourcesCraftingModel;

// The refinery's unlock in the crafting model, for the navigation bar below.
class RefinedCraftingUnlock : public IRefinedCraftingUnlock {
public:
    explicit RefinedCraftingUnlock(engine::di::Injector& injector);

    bool IsRefinedCraftingUnlocked() const override;
    engine::Subscription SubscribeRefinedCraftingUnlocked(std::function<void()> listener) override;

private:
    ResourcesCraftingModel& _crafting;
};

}  // namespace campfire
