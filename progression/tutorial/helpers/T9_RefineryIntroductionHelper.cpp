/*
 * Starts its tutorial when the Refined crafting type is unlocked. Inject must come before Init,
 * which subscribes through the model found there.
 */
#include "progression/tutorial/helpers/T9_RefineryIntroductionHelper.h"

#include "engine/di/Injector.h"
#include "crafting/resources/ResourcesCraftingModel.h"

namespace campfire {

void T9_RefineryIntroductionHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _crafting = injector.TryGet<ResourcesCraftingModel>();
}

void T9_RefineryIntroductionHelper::Init() {
    if (_crafting) _subscription = _crafting->OnFeatureUnlocked.Subscribe([this](eCraftingType type) { TryStartTutorial(type); });
}

bool T9_RefineryIntroductionHelper::CanStartTutorial() const { return _crafting && _crafting->IsUnlocked(eCraftingType::Refined) && ATutorialHelper::CanStartTutorial(); }

// The event comes with a crafting type, and others than Refined are dropped here, even if Refined
// was unlocked earlier.
void T9_RefineryIntroductionHelper::TryStartTutorial(eCraftingType type) { if (type == eCraftingType::Refined && CanStartTutorial()) StartTutorial(); }

}  // namespace campfire
