#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>

#include "engine/di/View.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class AudioService;
class InputService;
class UIButtonComponent;

// The drop-down under the top bar with the counters the bar has no room for. Any new touch
// anywhere closes it; the tap that closed it does not reopen it through the button.
class WalletHud : public engine::di::View {
public:
    static constexpr float kShowDuration = 0.35f;
    static constexpr float kHideDuration = 0.25f;

    engine::SceneObject* panel = nullptr;
    engine::SceneObject* panelTransform = nullptr;
    UIButtonComponent* button = nullptr;
    engine::SceneObject* arrowUp = nullptr;
    engine::SceneObject* arrowDown = nullptr;
    engine::SceneObject* pickaxeItem = nullptr;
    engine::SceneObject* adTicketItem = nullptr;
    engine::SceneObject* pickaxeAnimations = nullptr;
    engine::SceneObject* adTicketAnimations = nullptr;

    // While the expedition is played the pickaxe counter is in the bar, so the panel holds the
    // ad tickets; otherwise the other way round.
    void SetItemsActiveByPickaxe(bool isActive);
    void OnButtonClick();
    void ShowPanelAnimation();
    void HidePanelAnimation();
    bool IsPanelActive() const { return _isPanelActive; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::SceneObject& ScaledObject() const;

    InputService* _input = nullptr;
    AudioService* _audio = nullptr;
    bool _isPanelActive = false;
    bool _touch = false;
    bool _wasHidByTouch = false;
    engine::Subscription _click;
};

}  // namespace campfire
