/*
 * Checks how the sound settings reach the sources that play. The fixture boots the whole game on a
 * silent audio device; its tests change the settings model, then read the source's own state or
 * the events the device recorded. That event list keeps growing, so a test clears it before the
 * step it wants to judge. The last test builds a bare runtime instead, where the audio components
 * find no game to talk to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/audio/AudioBindings.h"
#include "core/audio/AudioManagerView.h"
#include "core/audio/AudioService.h"
#include "core/audio/AudioSourceController.h"
#include "core/contexts/GameBindings.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSubsystems.h"
#include "tests/core/audio/AudioTestSupport.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogCapture.h"

namespace campfire::test {
namespace {

using campfire::testing::TestGame;

struct AudioInGame : ::testing::Test {
    std::unique_ptr<TestGame> game;

    void SetUp() override {
        game = TestGame::Boot();
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    engine::Runtime& Rt() { return game->Game().Runtime(); }
    GameSettingsModel& Settings() { return game->Model<GameSettingsModel>(); }
    // A map object with its own looping sound, as a scene would hold it.
    engine::AudioSource& Ambient(bool playOnAwake = false) {
        // Each call parses a new document, so the flag set below does not carry over to the next
        // object. Index 0 there is the AudioSource entry: reordering the components in this text
        // would put playOnAwake on the controller.
        auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"name":"Fire","components":[
            {"type":"AudioSource","clip":"CampfireSound.ogg","loop":true,"volume":0.5},
            {"type":"AudioSourceController"}]})"));
        (*document)["components"][0]["playOnAwake"] = playOnAwake;
        auto* o = engine::TemplateLoader::Instantiate(Rt(), engine::Template("Fire", document), nullptr, Rt().Scenes().ActiveScene());
        EXPECT_NE(o, nullptr);
        game->Frame();  // the controller starts
        return *o->GetComponent<engine::AudioSource>();
    }
    bool Playing(const engine::AudioSource& s) { return s.IsPlaying(); }
};

TEST_F(AudioInGame, TheStartSequenceHandsTheSettingsToTheServiceAndStartsTheIslandTheme) {
    GameBindings bindings;
    engine::ComponentRegistry registry;
    RegisterGameSubsystems(bindings, registry);
    EXPECT_TRUE(bindings.HasStartStep(eGameStartStep::InitializeGameAudio));

    auto& audio = game->Model<AudioService>();
    EXPECT_TRUE(audio.IsMusicEnable());
    EXPECT_TRUE(audio.IsSoundsEnable());
    auto* view = Rt().Scenes().FindObjectOfType<AudioManagerView>(true);
    ASSERT_NE(view, nullptr);
    const auto music = EventsOf(Rt(), view->loopSource);
    // This must stop the test on a mismatch, since back() below is undefined on an empty list.
    ASSERT_EQ(Count(music, AudioKind::Play), 1);
    EXPECT_EQ(music.back().clip, "MusicMain.ogg");
    EXPECT_TRUE(music.back().loop);
    EXPECT_FLOAT_EQ(view->loopSource->Volume(), view->BaseMusicVolume());
    // The module's own context bound the one service the game uses.
    audio.PlaySound(eSoundType::OpenWindow);
    EXPECT_EQ(EventsOf(Rt(), view->oneShotSource).back().clip, "OpenWindow.ogg");
    // Boot and the one sound above must both pass without a single audio log line.
    for (const auto& line : game->LogLines()) EXPECT_EQ(line.find("AUDIO ::"), std::string::npos) << line;
}

TEST_F(AudioInGame, AnObjectsOwnSourceFollowsTheSoundSwitchAndVolume) {
    Settings().UpdateSoundsVolume(0.6f);
    auto& fire = Ambient();
    EXPECT_TRUE(Playing(fire));
    // The template's volume is a base that the setting scales: 0.5 * 0.6 = 0.3.
    EXPECT_FLOAT_EQ(fire.Volume(), 0.5f * 0.6f);

    Settings().SetSoundsEnable(false);
    EXPECT_FALSE(Playing(fire));
    // Drops the Play recorded when the object was made, so the count below holds just the one
    // caused by switching sounds back on.
    SilentDevice(Rt()).ClearEvents();
    Settings().SetSoundsEnable(true);
    EXPECT_TRUE(Playing(fire));
    EXPECT_EQ(Count(EventsOf(Rt(), &fire), AudioKind::Play), 1);  // from its start

    Settings().UpdateSoundsVolume(0.4f);
    EXPECT_FLOAT_EQ(fire.Volume(), 0.5f * 0.4f);
    // The base stays 0.5 after two changes. Scaling the current volume instead would have given
    // 0.3 * 0.4 = 0.12 above, not 0.2.
    EXPECT_FLOAT_EQ(fire.Object().GetComponent<AudioSourceController>()->BaseVolume(), 0.5f);
}

TEST_F(AudioInGame, ASourceStartedWhileSoundsAreOffStaysSilentWithItsVolumeSetUntilSwitchedOn) {
    Settings().SetSoundsEnable(false);
    Settings().UpdateSoundsVolume(0.5f);
    // With playOnAwake set the source would begin by itself, so the silence has to hold on that
    // path too. Both objects stay in the scene and are checked again after the loop.
    for (bool playOnAwake : {false, true}) {
        auto& fire = Ambient(playOnAwake);
        EXPECT_FALSE(Playing(fire)) << playOnAwake;
        EXPECT_FLOAT_EQ(fire.Volume(), 0.25f);
    }
    Settings().SetSoundsEnable(true);
    for (auto* fire : Rt().Scenes().FindObjectsOfType<AudioSourceController>(true)) EXPECT_TRUE(Playing(*fire->audioSource));
}

TEST_F(AudioInGame, ADestroyedControllerNoLongerListens) {
    auto& fire = Ambient();
    // Taken before the destruction, because the reference to the source must not be used
    // afterwards.
    const auto id = fire.DeviceSource();
    fire.Object().Destroy();
    game->Frame();
    // Whatever the destruction itself asked of the device does not count; just the reactions to
    // the three changes below do.
    SilentDevice(Rt()).ClearEvents();
    Settings().SetSoundsEnable(false);
    Settings().SetSoundsEnable(true);
    Settings().UpdateSoundsVolume(0.3f);
    for (const auto& e : SilentDevice(Rt()).Events()) EXPECT_NE(e.source, id);
}

TEST(AudioSourceControllerAlone, OutsideTheGameItLogsAndLeavesItsSourceAlone) {
    // Declared before the runtime, so lines logged while that is set up are caught as well.
    testsupport::LogCapture log;
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = CAMPFIRE_CONTENT_DIR});
    RegisterAudioComponents(rt.Components());
    auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"name":"Lone","components":[
        {"type":"AudioSource","clip":"CampfireSound.ogg","loop":true},{"type":"AudioSourceController"},
        {"type":"AudioManagerView"}]})"));
    auto* o = engine::TemplateLoader::Instantiate(rt, engine::Template("Lone", document), &rt.Scenes().CreateObject("Holder"), nullptr);
    ASSERT_NE(o, nullptr);
    rt.Tick(16667);
    EXPECT_FALSE(o->GetComponent<engine::AudioSource>()->IsPlaying());
    // One of each warning and no error: running without the game is reported once and tolerated.
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "outside the game"), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "finds no AudioService"), 1);
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace campfire::test
