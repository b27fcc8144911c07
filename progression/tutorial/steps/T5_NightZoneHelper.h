#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

class SurvivorsModel;
class IPickaxeActivity;

// Starts the night-zone tutorial when a survivor walks into the dark, not during an expedition.
class T5_NightZoneHelper : public ATutorialHelper {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    SurvivorsModel* _survivors = nullptr;
    IPickaxeActivity* _pickaxe = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
