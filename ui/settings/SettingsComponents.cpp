/*
 * Registers the settings popup and its slider under their template names, each with a function
 * that copies references from the template's fields into the component.
 */
#include "ui/settings/SettingsComponents.h"

#include "ui/settings/SettingsPopup.h"
#include "ui/settings/SettingsSlider.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void RegisterSettingsComponents(engine::ComponentRegistry& r) {
    // The two sprites are read as references, just like the slider, image and button.
    r.Register<SettingsSlider>("SettingsSlider", [](SettingsSlider& s, const engine::ComponentFields& f) {
        f.ReadRef("slider", s.slider);
        f.ReadRef("audioImage", s.audioImage);
        f.ReadRef("enableAudioButton", s.enableAudioButton);
        f.ReadRef("enableAudioSprite", s.enableAudioSprite);
        f.ReadRef("disableAudioSprite", s.disableAudioSprite);
    });
    // The popup checks each of these references before use, so a template may leave some out; that
    // control is then not filled or listened to.
    r.Register<SettingsPopup>("SettingsPopup", [](SettingsPopup& p, const engine::ComponentFields& f) {
        f.ReadRef("musicSlider", p.musicSlider);
        f.ReadRef("soundsSlider", p.soundsSlider);
        f.ReadRef("termsButton", p.termsButton);
        f.ReadRef("privacyButton", p.privacyButton);
        f.ReadRef("closeButton", p.closeButton);
        f.ReadRef("gameVersionText", p.gameVersionText);
    });
}

}  // namespace campfire
