#pragma once

#include <functional>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace campfire {

class UIButtonComponent;
class WindowShadingClick;

// Hands a button's clicks to the tutorial step waiting for them. The button's own click
// handling runs as always; the handler only adds the step's listener.
class TutorialButtonsHandler : public engine::Component {
public:
    UIButtonComponent* _buttonComponent = nullptr;  // authored, or bound at run time
    WindowShadingClick* _shadingClick = nullptr;    // a popup shading's tap, authored

    // Binds the button's clicks (once); a button bound earlier is not released.
    void SetTargetUiButtonComponent(UIButtonComponent* button);
    UIButtonComponent* Target() const { return _buttonComponent; }

    // The one listener of the moment.
    void SubscribeOnClickAction(std::function<void()> callback) { _clickAction = std::move(callback); }
    void UnsubscribeOnClickAction() { _clickAction = nullptr; }
    bool HasClickAction() const { return static_cast<bool>(_clickAction); }
    void ButtonClick();
    void SetInteract(bool interact);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind(UIButtonComponent* button);

    std::function<void()> _clickAction;
    std::vector<engine::Subscription> _clicks;
    std::vector<UIButtonComponent*> _bound;
};

}  // namespace campfire
