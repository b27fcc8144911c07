/*
 * Checks how a settings slider keeps a volume control, an on/off state and two icons in step.
 * Changes enter through the control, the icon click or SetData, and the fixture records the volume
 * and switch events that come out, in order. Reaching 0 switches the sound off and leaving 0
 * switches it on, while SetData only shows a stored state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/settings/SettingsSlider.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace campfire {
namespace {

// A settings slider over a real slider control, with its two icon pictures.
struct SliderCoupling : ::testing::Test {
    std::vector<engine::Subscription> subs;  // the listeners below, for the fixture's life
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}};
    engine::Slider* control = nullptr;
    SettingsSlider* slider = nullptr;
    engine::Image* on = nullptr;
    engine::Image* off = nullptr;
    std::vector<float> volumes;
    std::vector<bool> switches;

    void SetUp() override {
        auto& o = rt.Scenes().CreateObject("Music");
        // Kept inactive until the control and both icons are assigned, so the component is not
        // activated with null pointers.
        o.SetActive(false);
        control = &rt.Scenes().CreateObject("Slider", &o).AddComponent<engine::Slider>();
        control->SetValueWithoutNotify(0.6f);
        on = &rt.Scenes().CreateObject("On", &o).AddComponent<engine::Image>();
        off = &rt.Scenes().CreateObject("Off", &o).AddComponent<engine::Image>();
        slider = &o.AddComponent<SettingsSlider>();
        slider->slider = control;
        slider->enableAudioSprite = on;
        slider->disableAudioSprite = off;
        o.SetActive(true);
        // Subscribed after activation, so the lists start empty whatever the setup itself raised.
        subs.push_back(slider->OnUpdatedVolume.Subscribe([this](float v) { volumes.push_back(v); }));
        subs.push_back(slider->OnEnableAudio.Subscribe([this](bool b) { switches.push_back(b); }));
    }
};

TEST_F(SliderCoupling, DraggingToZeroSwitchesOffOnceAndBackAboveZeroSwitchesOn) {
    // Four writes give three volume events: the second 0 changes nothing, so it raises neither a
    // volume nor another switch.
    for (float v : {0.4f, 0.2f, 0.f, 0.f}) control->SetValue(v);
    EXPECT_EQ(volumes, (std::vector<float>{0.4f, 0.2f, 0.f}));
    EXPECT_EQ(switches, std::vector<bool>{false});
    EXPECT_TRUE(slider->IsDisabled());
    EXPECT_TRUE(off->Object().ActiveSelf());
    EXPECT_FALSE(on->Object().ActiveSelf());

    // Only the step from 0 to 0.1 crosses the boundary; 0.3 adds a volume but no switch.
    for (float v : {0.1f, 0.3f}) control->SetValue(v);
    EXPECT_EQ(volumes.back(), 0.3f);
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));
    EXPECT_TRUE(on->Object().ActiveSelf());
}

TEST_F(SliderCoupling, TheIconTogglesBetweenSilenceAndFullVolume) {
    slider->ClickOnEnableAudioButton();
    EXPECT_EQ(control->Value(), 0.f);
    EXPECT_EQ(switches, std::vector<bool>{false});
    // The earlier 0.6 is not restored: switching on by the icon goes to full volume.
    slider->ClickOnEnableAudioButton();
    EXPECT_EQ(control->Value(), 1.f);
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));
    EXPECT_EQ(volumes, (std::vector<float>{0.f, 1.f}));
    // Switched off at full volume (a stored record): the icon brings the sound back.
    slider->SetData(false, 1.f);
    switches.clear();
    // The control already stands at 1, so no value change can carry the news; the switch event has
    // to be raised all the same.
    slider->ClickOnEnableAudioButton();
    EXPECT_EQ(switches, std::vector<bool>{true});
    EXPECT_EQ(control->Value(), 1.f);
    EXPECT_FALSE(slider->IsDisabled());
}

// When the given volume equals the control's value, the flag alone decides the icon. When it
// differs, the control's change decides, which is why true with volume 0 still ends disabled.
TEST_F(SliderCoupling, FillingSetsTheIconSilently) {
    slider->SetData(false, 0.6f);  // the control already shows 0.6: nothing changes, nothing is raised
    EXPECT_TRUE(volumes.empty());
    EXPECT_TRUE(switches.empty());
    EXPECT_TRUE(slider->IsDisabled());
    EXPECT_TRUE(off->Object().ActiveSelf());

    slider->SetData(true, 0.f);  // music on at volume 0: the control's change shows the icon off
    EXPECT_EQ(control->Value(), 0.f);
    EXPECT_TRUE(slider->IsDisabled());
}

}  // namespace
}  // namespace campfire
