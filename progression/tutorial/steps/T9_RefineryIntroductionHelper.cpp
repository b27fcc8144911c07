/*
 * Starts its tutorial when the Refined crafting type is unlocked. Inject stores the crafting
 * model, Init subscribes to it, and CanStartTutorial asks it again.
 */
#include "progression/tutorial/steps/T9_RefineryIntroductionHelper.h"

#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/di/Injector.h"

namespace campfire {

void T9_RefineryIntroductionHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _crafting = injector.TryGet<ResourcesCraftingModel>();
}

void T9_RefineryIntroductionHelper::Init() {
    if (!_crafting) return;
    _subscription = _crafting->OnFeatureUnlocked.Subscribe([this](eCraftingType type) {
        // Unlocks of other crafting types are passed over before the full check, and the
        // subscription stays in place for a later one.
        if (type == eCraftingType::Refined && CanStartTutorial()) StartTutorial();
    });
}

bool T9_RefineryIntroductionHelper::CanStartTutorial() const {
    return _crafting && _crafting->IsUnlocked(eCraftingType::Refined) && ATutorialHelper::CanStartTutorial();
}

}  // namespace campfire
