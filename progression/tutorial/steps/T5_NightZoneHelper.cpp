/*
 * Starts its tutorial when a survivor enters the danger zone, provided the model then reports one
 * there and no pickaxe activity is on.
 */
#include "progression/tutorial/steps/T5_NightZoneHelper.h"

#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"
#include "ui/hud/IPickaxeActivity.h"

namespace campfire {

void T5_NightZoneHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _survivors = injector.TryGet<SurvivorsModel>();
    _pickaxe = injector.TryGet<IPickaxeActivity>();
}

void T5_NightZoneHelper::Init() {
    if (!_survivors) return;
    _subscription = _survivors->OnSurvivorInDangerZone.Subscribe([this](Survivor*) {
        if (CanStartTutorial()) StartTutorial();
    });
}

// The survivors model is required, the pickaxe activity optional: with a null _pickaxe the bracket
// is false and does not hold back the start.
bool T5_NightZoneHelper::CanStartTutorial() const {
    return _survivors && _survivors->HasSurvivorsInDangerZone() && !(_pickaxe && _pickaxe->IsPickaxeActive()) && ATutorialHelper::CanStartTutorial();
}

}  // namespace campfire
