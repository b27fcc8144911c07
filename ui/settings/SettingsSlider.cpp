/*
 * Keeps a volume, an on/off flag and a pair of icons in step, and reports volume and switch
 * changes as separate events. Slider movement runs through UpdateValues, which raises the volume
 * first and then derives the switch from it; icon taps set the slider and so take the same path.
 * _isDisabled is the shared state: a non-silent switch acts only when it flips, so a run of
 * positive volumes raises OnEnableAudio at most once.
 */
#include "ui/settings/SettingsSlider.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

// Listens from its creation: a popup made and filled in the same frame must see the change.
void SettingsSlider::Awake() {
    View::Awake();
    if (_subscribed) return;
    _subscribed = true;
    if (slider) _sliderToken = slider->valueChanged.Subscribe([this](float v) { OnSliderValueChanged(v); });
    if (enableAudioButton) _buttonToken = enableAudioButton->OnClicked.Subscribe([this] { ClickOnEnableAudioButton(); });
}

void SettingsSlider::OnDestroy() {
    _sliderToken.Reset();
    _buttonToken.Reset();
}

void SettingsSlider::SetData(bool isEnable, float volume) {
    if (isEnable)
        SetToEnableAudio(true);
    else
        SetToDisableAudio(true);
    SetSliderValue(volume);
}

void SettingsSlider::SetSliderValue(float value) {
    if (slider) {
        slider->SetValue(value);
        return;
    }
    // With no slider to report the change, the value goes straight to the handler, so the event
    // and icon still follow.
    OnSliderValueChanged(value);
}

void SettingsSlider::OnSliderValueChanged(float value) { UpdateValues(value); }

void SettingsSlider::UpdateValues(float value) {
    OnUpdatedVolume.Raise(value);
    if (value > 0.f)
        SetToEnableAudio(false);
    else
        SetToDisableAudio(false);
}

void SettingsSlider::SetToEnableAudio(bool silent) {
    if (!silent && !_isDisabled) return;
    _isDisabled = false;
    ShowIcon(true);
    if (!silent) OnEnableAudio.Raise(true);
}

void SettingsSlider::SetToDisableAudio(bool silent) {
    if (!silent && _isDisabled) return;
    _isDisabled = true;
    ShowIcon(false);
    if (!silent) OnEnableAudio.Raise(false);
}

void SettingsSlider::ShowIcon(bool enabled) {
    if (enableAudioSprite) enableAudioSprite->Object().SetActive(enabled);
    if (disableAudioSprite) disableAudioSprite->Object().SetActive(!enabled);
}

void SettingsSlider::ClickOnEnableAudioButton() {
    if (_isDisabled) {
        SetSliderValue(1.f);
        // Returns at once if the slider's report has already switched the audio on. It matters
        // when the slider has nothing to report: disabled with the slider already at 1, this call
        // does the switching.
        SetToEnableAudio(false);
    } else {
        SetSliderValue(0.f);
        SetToDisableAudio(false);
    }
}

}  // namespace campfire
