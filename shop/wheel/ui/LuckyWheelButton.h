#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class PickaxeModel;
class RewardedLuckyWheelModel;
class UIButtonComponent;
class WindowsService;

// The HUD button of the lucky wheel: shown once the wheel is open and not during the expedition,
// marked while spins are in stock; opens the wheel's window.
class LuckyWheelButton : public engine::di::View {
public:
    static void ReadFields(LuckyWheelButton& c, const engine::ComponentFields& f);

    engine::SceneObject* _buttonHolder = nullptr;
    UIButtonComponent* _button = nullptr;
    engine::SceneObject* _notification = nullptr;

    void CheckVisibility();
    void CheckNotification();
    void OnClick();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    RewardedLuckyWheelModel* _wheel = nullptr;
    WindowsService* _windows = nullptr;
    PickaxeModel* _pickaxe = nullptr;
    engine::Subscription _activity, _unlocked, _cooldown, _click;
};

}  // namespace campfire
