/*
 * Hands the bar's tutorial button to the handler; without a handler it does nothing.
 */
#include "survivors/ui/ManagementNavBar.h"

#include "ui/tutorial/TutorialButtonsHandler.h"

namespace campfire {

void ManagementNavBar::SetTutorialButton() {
    if (tutorialButtonsHandler) tutorialButtonsHandler->SetTargetUiButtonComponent(tutorialButton);
}

}  // namespace campfire
