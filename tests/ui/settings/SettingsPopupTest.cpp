/*
 * Runs the settings popup inside a booted test game and checks the link between its controls, the
 * settings model and the saved record. Each test opens the popup by a request to the window
 * system, then acts on its buttons and sliders and reads the result from the model or from disk.
 * Saving is not immediate, so game time is advanced before the record is read.
 */
#include <gtest/gtest.h>

#include "core/settings/GameSettingsModel.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/settings/SettingsSlider.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/harness/TestGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {
namespace {

using testing::TestGame;

struct SettingsPopupFixture : ::testing::Test {
    // Declared first because the two references below are taken from the booted game.
    std::unique_ptr<TestGame> game = TestGame::Boot();
    WindowsService& windows = game->Model<WindowsService>();
    GameSettingsModel& settings = game->Model<GameSettingsModel>();

    // Yields null if no instance has that name or it is of another type; a failed EXPECT does not
    // stop the test, so callers assert on the pointer.
    SettingsPopup* Open() {
        EXPECT_TRUE(game->OpenWindow(std::make_shared<SettingsPopupRequest>()));
        return dynamic_cast<SettingsPopup*>(windows.FindInstance("SettingsPopup"));
    }
};

TEST_F(SettingsPopupFixture, OpensThroughTheWindowManagerFilledFromTheModelWithoutChangingIt) {
    ASSERT_TRUE(game->StartSequenceFinished());
    settings.UpdateMusicVolume(0.f);  // music on at volume 0, as a stored record may have it
    settings.UpdateSoundsVolume(0.4f);
    // Gives the two volume changes time to reach the disk before the snapshot is taken.
    game->Advance(1.0);
    const auto before = game->SaveOnDisk("GameSettingsModelSave");

    SettingsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(windows.IsWindowOpened<SettingsPopup>());
    EXPECT_EQ(popup->musicSlider->slider->Value(), 0.f);
    // The slider shows as disabled because its volume is 0, while the model's own music flag stays
    // on, as checked below.
    EXPECT_TRUE(popup->musicSlider->IsDisabled());
    EXPECT_FLOAT_EQ(popup->soundsSlider->slider->Value(), 0.4f);
    EXPECT_EQ(popup->gameVersionText->text, SettingsPopup::VersionText());
    EXPECT_TRUE(popup->gameVersionText->text.starts_with("v.") && popup->gameVersionText->text[2] != ' ');

    // Leaves time for a write caused by opening to land, so an equal record means that nothing was
    // changed.
    game->Advance(1.0);
    EXPECT_TRUE(settings.IsMusicEnable());
    EXPECT_EQ(game->SaveOnDisk("GameSettingsModelSave"), before.Text());
}

TEST_F(SettingsPopupFixture, TheIconsAndSlidersChangeTheModelAndTheRecordIsWritten) {
    SettingsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    game->TapOn(popup->musicSlider->enableAudioButton, 0.3);
    EXPECT_FALSE(settings.IsMusicEnable());
    EXPECT_EQ(settings.MusicVolume(), 0.f);
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("GameSettingsModelSave").Contains("\"music_on\":false"));

    popup->soundsSlider->slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(settings.SoundsVolume(), 0.25f);
    EXPECT_TRUE(settings.IsSoundsEnable());

    game->TapOn(popup->termsButton, 0.3);
    EXPECT_EQ(game->Model<engine::platform::UrlOpener>().OpenedCount(), 1);
}

TEST_F(SettingsPopupFixture, TheCloseButtonAndTheShadingCloseItAndItStopsListening) {
    SettingsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    game->TapOn(popup->closeButton, 0.3);
    game->Advance(0.5);
    EXPECT_FALSE(windows.IsWindowOpened<SettingsPopup>());
    popup->musicSlider->slider->SetValue(0.5f);  // closed: the model no longer follows
    // Still the starting volume; a popup that kept listening would have made it 0.5.
    EXPECT_EQ(settings.MusicVolume(), 1.f);

    ASSERT_NE(Open(), nullptr);
    game->Tap({270.f, 40.f}, 0.3);  // the shading above the panel
    game->Advance(0.5);
    EXPECT_FALSE(windows.IsWindowOpened<SettingsPopup>());
    EXPECT_FALSE(windows.IsAnyWindowOpened());
}

}  // namespace
}  // namespace campfire
