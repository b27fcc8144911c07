#pragma once

#include <functional>

#include "engine/di/View.h"
#include "engine/ui/PointerEvents.h"

namespace campfire {

class ScreenTapController;
class UIButtonAnimator;

// The simple button: a tap calls its callback, then shows the tap effect where the finger was.
class UIBasicButton : public engine::di::View, public engine::IPointerClickHandler {
public:
    UIButtonAnimator* _animations = nullptr;
    bool interactable = true;

    void SetCallback(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void SetInteractivity(bool active);
    void Click();
    void OnPointerClick(engine::PointerEventData&) override { Click(); }

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    ScreenTapController* _tap = nullptr;
    std::function<void()> _onClick;
};

}  // namespace campfire
