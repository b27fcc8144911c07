/*
 * Declares a tutorial helper that listens to the crafting model from Init until Dispose.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

class ResourcesCraftingModel;

// Starts the refinery's tutorial once refining is unlocked.
class T9_RefineryIntroductionHelper : public ATutorialHelper {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    // Null until Inject; Init then subscribes to nothing and CanStartTutorial answers false.
    ResourcesCraftingModel* _crafting = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
