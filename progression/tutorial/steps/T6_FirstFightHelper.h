#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

class MapBattlesModel;
class IPickaxeActivity;

// Starts the first-fight tutorial when a map battle begins, not during an expedition.
class T6_FirstFightHelper : public ATutorialHelper {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    MapBattlesModel* _battles = nullptr;
    IPickaxeActivity* _pickaxe = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
