/*
 * Listens to a button while enabled and answers a click by asking the window service for the
 * settings popup.
 */
#include "ui/hud/SettingsButton.h"

#include <memory>

#include "ui/settings/SettingsPopupRequest.h"
#include "engine/log/Log.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void SettingsButton::Inject(engine::di::Injector& injector) { _windows = &injector.Get<WindowsService>(); }

void SettingsButton::OnEnable() {
    // An authored button comes first; the lookup on the own object only fills a gap.
    if (!button) button = GetComponent<UIButtonComponent>();
    // The check on _click prevents a second subscription, which would request the popup twice per
    // click.
    if (button && !_click) _click = button->OnClicked.Subscribe([this] { OnClickButton(); });
}

void SettingsButton::OnDisable() {
    _click.Reset();
}

void SettingsButton::OnClickButton() {
    if (!_windows) {
        engine::log::Warning("HUD :: no window manager; the settings popup cannot open");
        return;
    }
    _windows->RequestWindow(std::make_shared<SettingsPopupRequest>());
}

}  // namespace campfire
