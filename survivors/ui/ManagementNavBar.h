#pragma once

#include "survivors/ui/eManagementTab.h"
#include "ui/tabs/WindowNavBar.h"

namespace campfire {

class TutorialButtonsHandler;
class UIButtonComponent;

// The tab row over the management window's faces. The window always shows its collection face
// and holds no bar; a template that carries one can point a tutorial at its button.
class ManagementNavBar : public WindowNavBar<eManagementTab> {
public:
    TutorialButtonsHandler* tutorialButtonsHandler = nullptr;
    UIButtonComponent* tutorialButton = nullptr;

    void SetTutorialButton();
};

}  // namespace campfire
