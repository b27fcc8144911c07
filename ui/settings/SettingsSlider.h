#pragma once

#include "engine/core/Event.h"
#include "engine/di/View.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// A volume slider with an on/off icon: bringing the volume to 0 switches the sound off, raising
// it switches it on again; a tap on the icon toggles between silence and full volume.
class SettingsSlider : public engine::di::View {
public:
    engine::Event<float> OnUpdatedVolume;
    engine::Event<bool> OnEnableAudio;

    // The icon silently, then the slider's value (which reports only a real change).
    void SetData(bool isEnable, float volume);
    void OnSliderValueChanged(float value);
    void ClickOnEnableAudioButton();
    bool IsDisabled() const { return _isDisabled; }

    engine::Slider* slider = nullptr;
    engine::Image* audioImage = nullptr;
    UIButtonComponent* enableAudioButton = nullptr;
    // The icon pictures: colours until sprites exist for them.
    engine::Image* enableAudioSprite = nullptr;
    engine::Image* disableAudioSprite = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateValues(float value);
    void SetToEnableAudio(bool silent);
    void SetToDisableAudio(bool silent);
    void ShowIcon(bool enabled);
    void SetSliderValue(float value);

    bool _isDisabled = false;
    bool _subscribed = false;
    engine::Subscription _sliderToken, _buttonToken;
};

}  // namespace campfire
