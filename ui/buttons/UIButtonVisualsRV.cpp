/*
 * Switches a rewarded-video button between its video and ticket icons, and lets the button take
 * taps when either source is available.
 */
#include "ui/buttons/UIButtonVisualsRV.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

// With no video ready but a usable ticket, the button is enabled and shows the ticket; with
// neither, it is disabled and shows the video icon.
void UIButtonVisualsRV::ShowVideoOrTicket(UIButtonComponent* button, UIButtonVisualsRV* visuals, bool videoReady, bool ticketUsable) {
    if (button) button->SetInteractivity(videoReady || ticketUsable);
    if (visuals) visuals->SetAvailableTicket(ticketUsable);
}

void UIButtonVisualsRV::SetAvailableTicket(bool available) {
    if (_ticketIcon) _ticketIcon->Object().SetActive(available);
    if (_rvIcon) _rvIcon->Object().SetActive(!available);
}

}  // namespace campfire
