#pragma once

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

class IPickaxeActivity;
class MapBattlesModel;

// The first-fight tutorial: a map battle starts, not during an expedition.
class T6_FirstFightHelper : public ATutorialHelper {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init() override;
    bool CanStartTutorial() const override;
    void Dispose() override { _subscription.Reset(); }

private:
    void TryStartTutorial();

    MapBattlesModel* _battles = nullptr;
    IPickaxeActivity* _pickaxe = nullptr;
    engine::Subscription _subscription;
};

}  // namespace campfire
