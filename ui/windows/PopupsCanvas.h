#pragma once

#include "ui/windows/BaseWindowsCanvas.h"

namespace engine {
class Image;
}

namespace campfire {

// The popup layer, with one shared shading behind its popups: it fades in with the first popup
// and out with the last. A popup with its own shading hides the shared one while it is open.
// Every fade runs on real time, so popups animate while the game is paused.
class PopupsCanvas : public BaseWindowsCanvas {
public:
    eWindowType WindowType() const override { return eWindowType::Popup; }
    void ShowWindow(AWindowBase& window, std::function<void()> onCompleteShow) override;
    void HideWindow(AWindowBase& window, std::function<void()> onCompleteHide) override;
    void CheckAfterClose() override;
    void OnClickShading() override;

    bool IsShadingHiding() const { return _isShadingHidingActive; }

    engine::Image* shading = nullptr;
    float shadingAlpha = 0.7f;

private:
    void FadeShading(float from, float to, float duration, bool deactivateAfter, std::function<void()> onFaded = {});
    bool _isShadingHidingActive = false;
};

}  // namespace campfire
