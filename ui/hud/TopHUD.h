#pragma once

#include <vector>

#include "engine/di/Signal.h"
#include "engine/di/View.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace campfire {

class ShowHUDAbovePopupSignal;
class ShowTopHUDSignal;

// The bar of counters at the top of the screen: shown or hidden as a whole, and lifted above an
// open popup on request.
class TopHUD : public engine::di::View {
public:
    static constexpr int kSortOrder = 120;            // above full-screen windows (100)
    static constexpr int kAbovePopupSortOrder = 310;  // above popups (300)

    engine::CanvasGroup* canvasGroup = nullptr;
    std::vector<engine::Canvas*> itemCanvases;

    void ShowTopHUD(bool needShow);
    void ShowHUDAbovePopup(bool needShow);

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    ShowHUDAbovePopupSignal* _abovePopup = nullptr;
    ShowTopHUDSignal* _showTop = nullptr;
    engine::di::ListenerId _abovePopupListener = 0, _showTopListener = 0;
};

}  // namespace campfire
