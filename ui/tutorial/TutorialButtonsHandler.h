#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace campfire {

class UIButtonComponent;

// Listens to the button a tutorial wants pressed; a tap on it completes the tutorial's click step.
class TutorialButtonsHandler : public engine::Component {
public:
    engine::Event<> OnTargetClicked;

    void SetTargetUiButtonComponent(UIButtonComponent* button);
    UIButtonComponent* Target() const { return _target; }

protected:
    void OnDestroy() override { SetTargetUiButtonComponent(nullptr); }

private:
    UIButtonComponent* _target = nullptr;
    engine::Subscription _click;
};

}  // namespace campfire
