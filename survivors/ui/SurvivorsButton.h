#pragma once

#include "base/enums/eTutorials.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class IPickaxeActivity;
class ITutorialProgress;
class UIButtonComponent;
class WindowsService;

// The HUD button that opens the survivors window; shown once the sales tutorial is done and
// hidden while the pickaxe expedition runs.
class SurvivorsButton : public engine::di::View {
public:
    engine::SceneObject* _buttonHolder = nullptr;
    UIButtonComponent* _button = nullptr;

    void CheckVisibility();
    void OnTutorialCompleted(eTutorials tutorial);
    void ClickOnButton();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    ITutorialProgress* _tutorials = nullptr;
    WindowsService* _windows = nullptr;
    IPickaxeActivity* _pickaxe = nullptr;
    engine::Subscription _activity, _completed, _click;
};

}  // namespace campfire
