#pragma once

#include "engine/core/Subscription.h"
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Signal.h"
#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace campfire {

class AWindowBase;
class CameraController;
class ShowGameplayUISignal;
class ShowTopHUDSignal;
class WindowsService;

// The switch of the whole gameplay UI: its content stays inactive until the start sequence
// initialises it, then it only fades. Full-screen windows take the configured layers off the
// camera while they are open, and the top bar, drawn above windows, steps aside for them.
class GameUIManager : public engine::di::View {
public:
    static constexpr float kFadeDuration = 0.3f;

    engine::SceneObject* content = nullptr;
    engine::CanvasGroup* contentGroup = nullptr;

    static const std::vector<std::string>& FullScreenWindows();

    void InitializeGameUI();
    void SetVisibility(bool visible, bool immediate);
    void OnWindowOpened(AWindowBase& window);
    void OnWindowStartClosing(AWindowBase& window);
    bool IsFullScreenWindowOpen() const { return !_fullScreenOpen.empty(); }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsFullScreen(const AWindowBase& window) const;
    void OnWindowStartOpening(AWindowBase& window);
    void ForgetFullScreen(AWindowBase& window);

    WindowsService* _windows = nullptr;
    CameraController* _camera = nullptr;
    ShowGameplayUISignal* _signal = nullptr;
    ShowTopHUDSignal* _topHud = nullptr;
    std::vector<const AWindowBase*> _fullScreenOpen;  // opening or open, not yet closing
    engine::Subscription _opened, _closing, _startOpening, _closed;
    engine::Subscription _listener;
};

}  // namespace campfire
