#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Signal.h"
#include "engine/di/View.h"

namespace engine {
class Canvas;
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace campfire {

class ICampfireLevel;
class IPickaxeActivity;
class ShowHUDAbovePopupSignal;
class ShowTopHUDSignal;
class WalletHud;

// The bar of counters at the top of the screen: shown or hidden as a whole, and lifted above an
// open popup on request. The pickaxe and ad-ticket counters share one place: once the
// expedition is open, the bar shows the pickaxe counter while it is played and the ad tickets
// otherwise, and the wallet panel holds the other one.
class TopHUD : public engine::di::View {
public:
    static constexpr int kSortOrder = 120;            // above full-screen windows (100)
    static constexpr int kAbovePopupSortOrder = 310;  // above popups (300)

    engine::CanvasGroup* canvasGroup = nullptr;
    std::vector<engine::Canvas*> itemCanvases;
    WalletHud* wallet = nullptr;
    engine::SceneObject* pickaxeItem = nullptr;
    engine::SceneObject* adTicketsItem = nullptr;

    void ShowTopHUD(bool needShow);
    void ShowHUDAbovePopup(bool needShow);
    void CheckItemsActivityByPickaxe();
    void OnCampfireLevelUp(int level);

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    ShowHUDAbovePopupSignal* _abovePopup = nullptr;
    ShowTopHUDSignal* _showTop = nullptr;
    ICampfireLevel* _campfire = nullptr;
    IPickaxeActivity* _pickaxe = nullptr;
    engine::Subscription _abovePopupListener, _showTopListener;
    engine::Subscription _activity, _levelUp;
};

}  // namespace campfire
