/*
 * Starts its tutorial when a map battle begins, unless the pickaxe activity is on or the base
 * helper's own conditions refuse.
 */
#include "progression/tutorial/steps/T6_FirstFightHelper.h"

#include "engine/di/Injector.h"
#include "ui/hud/IPickaxeActivity.h"
#include "units/battles/MapBattlesModel.h"

namespace campfire {

void T6_FirstFightHelper::Inject(engine::di::Injector& injector) {
    ATutorialHelper::Inject(injector);
    _battles = injector.TryGet<MapBattlesModel>();
    _pickaxe = injector.TryGet<IPickaxeActivity>();
}

void T6_FirstFightHelper::Init() {
    if (!_battles) return;
    // The event carries no battle, so the check asks the model: the tutorial starts only if a
    // battle already counts as active here.
    _subscription = _battles->OnStartBattle.Subscribe([this] {
        if (CanStartTutorial()) StartTutorial();
    });
}

bool T6_FirstFightHelper::CanStartTutorial() const {
    return _battles && _battles->HasAnyActiveBattle() && !(_pickaxe && _pickaxe->IsPickaxeActive()) && ATutorialHelper::CanStartTutorial();
}

}  // namespace campfire
