/*
 * Turns a tap on the inner button into an event that carries this tab button, so the bar can tell
 * which tab was chosen. The setters only show or hide parts.
 */
#include "shop/ui/ShopNavigationButton.h"

#include "engine/scene/SceneObject.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void ShopNavigationButton::Awake() {
    if (button) _click = button->OnClicked.Subscribe([this] { ClickOnButton(); });
}

void ShopNavigationButton::OnDestroy() { _click.Reset(); }

void ShopNavigationButton::SetToActiveState(bool state) {
    if (selectPanel) selectPanel->SetActive(state);
}

// Hides the whole tab rather than greying it out.
void ShopNavigationButton::SetUnlock(bool state) { Object().SetActive(state); }

void ShopNavigationButton::ShowNotificationDot(bool state) {
    if (notificationDot) notificationDot->SetActive(state);
}

void ShopNavigationButton::ClickOnButton() { OnClick.Raise(*this); }

}  // namespace campfire
