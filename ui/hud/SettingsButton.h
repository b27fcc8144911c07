#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>

#include "engine/di/View.h"

namespace campfire {

class UIButtonComponent;
class WindowsService;

// The gear at the top of the screen: opens the settings popup through the window manager.
class SettingsButton : public engine::di::View {
public:
    UIButtonComponent* button = nullptr;

    void OnClickButton();

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    WindowsService* _windows = nullptr;
    engine::Subscription _click;
};

}  // namespace campfire
