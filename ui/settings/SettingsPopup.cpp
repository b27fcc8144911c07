/*
 * Shows the stored audio settings on two sliders and writes each change straight back to the
 * settings model, so there is no separate save step. Opening fills the controls and then
 * subscribes to them; closing drops the subscriptions. The model is present only between Inject
 * and Uninject, and every use of it checks for null.
 */
#include "ui/settings/SettingsPopup.h"

#include "core/consent/LegalPages.h"
#include "core/settings/GameSettingsModel.h"
#include "ui/settings/SettingsSlider.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"

#ifndef CAMPFIRE_VERSION
// Used only when the build does not define a version itself.
#define CAMPFIRE_VERSION "0.1.0"
#endif

namespace campfire {

std::string SettingsPopup::VersionText() { return std::string(kVersionPrefix) + CAMPFIRE_VERSION; }

void SettingsPopup::Inject(engine::di::Injector& injector) { _settings = &injector.Get<GameSettingsModel>(); }

void SettingsPopup::Uninject() { _settings = nullptr; }

// Values go in before the listeners are attached, so filling the sliders cannot come back as a
// change made by the player.
void SettingsPopup::OnOpened() {
    SetElements();
    Subscribe();
}

void SettingsPopup::SetElements() {
    if (!_settings) engine::log::Warning("SETTINGS :: no settings model; the popup shows its authored values");
    // Without a model the sliders are left alone, but the version text below is still set.
    if (_settings && musicSlider) musicSlider->SetData(_settings->IsMusicEnable(), _settings->MusicVolume());
    if (_settings && soundsSlider) soundsSlider->SetData(_settings->IsSoundsEnable(), _settings->SoundsVolume());
    if (gameVersionText) gameVersionText->text = VersionText();
}

void SettingsPopup::Subscribe() {
    // Starts from a clean slate, so calling this again cannot leave a control with two listeners.
    Unsubscribe();
    if (musicSlider) {
        _musicVolume = musicSlider->OnUpdatedVolume.Subscribe([this](float v) { UpdateMusicVolume(v); });
        _musicEnable = musicSlider->OnEnableAudio.Subscribe([this](bool b) { EnableMusic(b); });
    }
    if (soundsSlider) {
        _soundsVolume = soundsSlider->OnUpdatedVolume.Subscribe([this](float v) { UpdateSoundsVolume(v); });
        _soundsEnable = soundsSlider->OnEnableAudio.Subscribe([this](bool b) { EnableSounds(b); });
    }
    if (termsButton) _terms = termsButton->OnClicked.Subscribe([this] { ClickOnTermsButton(); });
    if (privacyButton) _privacy = privacyButton->OnClicked.Subscribe([this] { ClickOnPrivacyButton(); });
    if (closeButton) _close = closeButton->OnClicked.Subscribe([this] { Close(); });
}

void SettingsPopup::Unsubscribe() {
    if (musicSlider) {
        _musicVolume.Reset();
        _musicEnable.Reset();
    }
    if (soundsSlider) {
        _soundsVolume.Reset();
        _soundsEnable.Reset();
    }
    _terms.Reset();
    _privacy.Reset();
    _close.Reset();
}

// Drops the listeners before the popup closes, so its controls no longer reach the model; the next
// OnOpened attaches them again.
void SettingsPopup::OnBeforeClose() { Unsubscribe(); }

void SettingsPopup::UpdateMusicVolume(float volume) {
    if (_settings) _settings->UpdateMusicVolume(volume);
}
void SettingsPopup::UpdateSoundsVolume(float volume) {
    if (_settings) _settings->UpdateSoundsVolume(volume);
}
void SettingsPopup::EnableMusic(bool enable) {
    if (_settings) _settings->SetMusicEnable(enable);
}
void SettingsPopup::EnableSounds(bool enable) {
    if (_settings) _settings->SetSoundsEnable(enable);
}
void SettingsPopup::ClickOnTermsButton() { LegalPages::Open(GetRuntime(), LegalPages::Page::Terms); }
void SettingsPopup::ClickOnPrivacyButton() { LegalPages::Open(GetRuntime(), LegalPages::Page::Privacy); }

}  // namespace campfire
