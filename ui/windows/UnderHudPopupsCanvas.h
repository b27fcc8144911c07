#pragma once

#include "ui/windows/BaseWindowsCanvas.h"

namespace engine {
class Image;
}

namespace campfire {

// The popups drawn below the HUD, with their own shading. Unlike every other window animation,
// its shading fades on the game's scaled time.
class UnderHudPopupsCanvas : public BaseWindowsCanvas {
public:
    eWindowType WindowType() const override { return eWindowType::UnderHudPopup; }
    void ShowWindow(AWindowBase& window, std::function<void()> onCompleteShow) override;
    void HideWindow(AWindowBase& window, std::function<void()> onCompleteHide) override;
    void OnClickShading() override;

    engine::Image* shading = nullptr;
    float shadingAlpha = 0.7f;

private:
    void FadeShading(float from, float to, float duration, bool deactivateAfter);
};

}  // namespace campfire
