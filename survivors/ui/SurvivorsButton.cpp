/*
 * Shows or hides a HUD button by two conditions and turns its click into a window request. Inject
 * must run before Start, because Start subscribes only through the services that are already set.
 * Both the pickaxe and the tutorial events lead to CheckVisibility, which reads the current state
 * afresh instead of relying on the event's value.
 */
#include "survivors/ui/SurvivorsButton.h"

#include <memory>

#include "core/tutorial/ITutorialProgress.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "survivors/ui/SurvivorsWindowRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/IPickaxeActivity.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void SurvivorsButton::Inject(engine::di::Injector& injector) {
    _tutorials = &injector.Get<ITutorialProgress>();
    _windows = &injector.Get<WindowsService>();
    _pickaxe = &injector.Get<IPickaxeActivity>();
}

void SurvivorsButton::Start() {
    CheckVisibility();
    _activity.Reset();
    if (_pickaxe) _activity = _pickaxe->SubscribePickaxeActivity([this](bool) { CheckVisibility(); });
    _completed.Reset();
    if (_tutorials) _completed = _tutorials->OnTutorialCompleted.Subscribe([this](eTutorials t) { OnTutorialCompleted(t); });
    _click.Reset();
    if (_button) _click = _button->OnClicked.Subscribe([this] { ClickOnButton(); });
}

void SurvivorsButton::OnDestroy() {
    _activity.Reset();
    _completed.Reset();
    _click.Reset();
}

void SurvivorsButton::CheckVisibility() {
    const bool salesDone = _tutorials && _tutorials->IsTutorialCompleted(eTutorials::T2_ResourceSales);
    const bool expedition = _pickaxe && _pickaxe->IsPickaxeActive();
    // Without the tutorial service the button stays hidden, while a null pickaxe service counts as
    // no expedition. With sales done and the pickaxe active this is true && !true, so the holder
    // goes off.
    if (_buttonHolder) _buttonHolder->SetActive(salesDone && !expedition);
}

void SurvivorsButton::OnTutorialCompleted(eTutorials tutorial) {
    if (tutorial == eTutorials::T2_ResourceSales) CheckVisibility();
}

void SurvivorsButton::ClickOnButton() {
    if (_windows) _windows->RequestWindow(std::make_shared<SurvivorsWindowRequest>());
}

}  // namespace campfire
