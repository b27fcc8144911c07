#pragma once

#include "engine/core/Subscription.h"

#include "ui/settings/SettingsPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class Label;
}

namespace campfire {

class GameSettingsModel;
class SettingsSlider;
class UIButtonComponent;

// Music and sound switches and volumes, the game's version, and the terms and privacy pages.
// Filled from the model at every opening before it listens, so filling changes nothing.
class SettingsPopup : public AWindowWithArgs<SettingsPopupRequest> {
public:
    static constexpr const char* kVersionPrefix = "v.";

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    void UpdateMusicVolume(float volume);
    void UpdateSoundsVolume(float volume);
    void EnableMusic(bool enable);
    void EnableSounds(bool enable);
    void ClickOnTermsButton();
    void ClickOnPrivacyButton();

    SettingsSlider* musicSlider = nullptr;
    SettingsSlider* soundsSlider = nullptr;
    UIButtonComponent* termsButton = nullptr;
    UIButtonComponent* privacyButton = nullptr;
    UIButtonComponent* closeButton = nullptr;  // optional: the shading closes it too
    engine::Label* gameVersionText = nullptr;

    static std::string VersionText();

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void SetElements();
    void Subscribe();
    void Unsubscribe();

    GameSettingsModel* _settings = nullptr;
    engine::Subscription _musicVolume, _soundsVolume, _musicEnable, _soundsEnable, _terms, _privacy, _close;
};

}  // namespace campfire
