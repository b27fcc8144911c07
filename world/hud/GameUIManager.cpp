/*
 * Reacts to two sources: window events, which drive the camera layers and the top bar, and the
 * gameplay UI signal, which drives the fade of the content group. Inject fills the pointers that
 * Start needs for subscribing, and OnDestroy ends those subscriptions. `_fullScreenOpen` is the
 * shared state: it is filled as a full-screen window starts opening and emptied as it closes, and
 * the bar is signalled only when the list leaves or reaches empty.
 */
#include "world/hud/GameUIManager.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/hiders/ShowGameplayUISignal.h"
#include "ui/hud/ShowTopHUDSignal.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"

namespace campfire {

// These are window class names, compared exactly with what WindowsService::ClassNameOf returns, so
// renaming such a class means changing its entry here too.
const std::vector<std::string>& GameUIManager::FullScreenWindows() {
    static const std::vector<std::string> windows = {"CraftUpgradesWindow", "ManagementWindow", "GachaInventoryWindow", "ShopWindow"};
    return windows;
}

// The top bar's signal is the one optional dependency, so its pointer is checked before each
// dispatch.
void GameUIManager::Inject(engine::di::Injector& injector) {
    _windows = &injector.Get<WindowsService>();
    _camera = &injector.Get<CameraController>();
    _signal = &injector.Get<ShowGameplayUISignal>();
    _topHud = injector.TryGet<ShowTopHUDSignal>();
}

// Start closing and closed both end in ForgetFullScreen; whichever comes second finds the window
// gone from the list and does nothing.
void GameUIManager::Start() {
    if (_windows) {
        _opened = _windows->OnWindowOpened.Subscribe([this](AWindowBase& w) { OnWindowOpened(w); });
        _closing = _windows->OnWindowStartClosing.Subscribe([this](AWindowBase& w) { OnWindowStartClosing(w); });
        _startOpening = _windows->OnWindowStartOpening.Subscribe([this](AWindowBase& w) { OnWindowStartOpening(w); });
        _closed = _windows->OnWindowClosed.Subscribe([this](AWindowBase& w) { ForgetFullScreen(w); });
    }
    if (_signal) _listener = _signal->AddListener([this](bool visible, bool immediate) { SetVisibility(visible, immediate); });
}

// The handlers capture `this`, so they must be released before the object goes.
void GameUIManager::OnDestroy() {
    if (_windows) {
        _opened.Reset();
        _closing.Reset();
        _startOpening.Reset();
        _closed.Reset();
    }
    _listener.Reset();
}

void GameUIManager::InitializeGameUI() {
    if (!content) {
        engine::log::Warning("HUD :: the gameplay UI has no content to show");
        return;
    }
    content->SetActive(true);
}

void GameUIManager::SetVisibility(bool visible, bool immediate) {
    if (!contentGroup) return;
    const float alpha = visible ? 1.f : 0.f;
    if (immediate) {
        contentGroup->alpha = alpha;
        return;
    }
    // Raycasts switch as the fade starts, so a UI that is fading out stops taking taps at once.
    contentGroup->blocksRaycasts = visible;
    auto& tweens = GetRuntime().Tweens();
    // The running fade goes first, or two tweens would write the same alpha.
    tweens.Kill(contentGroup, true);
    tweens.Fade(*contentGroup, alpha, kFadeDuration);
}

bool GameUIManager::IsFullScreen(const AWindowBase& window) const {
    if (!_windows) return false;
    const auto& list = FullScreenWindows();
    return std::find(list.begin(), list.end(), _windows->ClassNameOf(window)) != list.end();
}

void GameUIManager::OnWindowOpened(AWindowBase& window) {
    if (_camera && IsFullScreen(window)) _camera->DisableCameraLayersByWindow();
}

void GameUIManager::OnWindowStartClosing(AWindowBase& window) {
    if (_camera && IsFullScreen(window)) _camera->ResetCameraLayers();
    ForgetFullScreen(window);
}

// The bar hides as the first full-screen window starts opening, so it never covers the window's
// own title, and comes back as the last one starts closing.
void GameUIManager::OnWindowStartOpening(AWindowBase& window) {
    // A repeated event for a listed window is dropped; a second entry would outlive the first
    // ForgetFullScreen and keep the bar hidden.
    if (!IsFullScreen(window) || std::find(_fullScreenOpen.begin(), _fullScreenOpen.end(), &window) != _fullScreenOpen.end()) return;
    _fullScreenOpen.push_back(&window);
    // With windows A and B: A opens (size 1, bar hides), B opens (2, no signal), B closes (1, no
    // signal), A closes (0, bar returns).
    if (_fullScreenOpen.size() == 1 && _topHud) _topHud->Dispatch(false);
}

// The stored pointers are only compared, never dereferenced. Leaving early for an unlisted window
// keeps ordinary windows from showing the bar.
void GameUIManager::ForgetFullScreen(AWindowBase& window) {
    const auto it = std::find(_fullScreenOpen.begin(), _fullScreenOpen.end(), &window);
    if (it == _fullScreenOpen.end()) return;
    _fullScreenOpen.erase(it);
    if (_fullScreenOpen.empty() && _topHud) _topHud->Dispatch(true);
}

}  // namespace campfire
