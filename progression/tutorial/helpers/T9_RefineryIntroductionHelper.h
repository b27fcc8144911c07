/*
 * Declares a tutorial helper that waits for a crafting feature to unlock. Inject finds the model,
 * Init subscribes to it, and Dispose drops the subscription, whose callback captures this helper.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"
#include "crafting/eCraftingType.h"

namespace campfire {

class ResourcesCraftingModel;

// The refinery tutorial: the refinery is built.
class T9_RefineryIntroductionHelper : public ATutorialHelper {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    void TryStartTutorial(eCraftingType type);

    ResourcesCraftingModel* _crafting = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
