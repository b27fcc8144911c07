#include "ui/tutorial/TutorialButtonsHandler.h"

#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void TutorialButtonsHandler::SetTargetUiButtonComponent(UIButtonComponent* button) {
    _click.Reset();
    _target = button;
    if (button) _click = button->OnClicked.Subscribe([this] { OnTargetClicked.Raise(); });
}

}  // namespace campfire
