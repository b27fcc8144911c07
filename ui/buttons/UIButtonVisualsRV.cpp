#include "ui/buttons/UIButtonVisualsRV.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace campfire {

void UIButtonVisualsRV::SetAvailableTicket(bool available) {
    if (_ticketIcon) _ticketIcon->Object().SetActive(available);
    if (_rvIcon) _rvIcon->Object().SetActive(!available);
}

}  // namespace campfire
