/*
 * Drives the audio service and its view against a silent device that records what each source is
 * told to do. The fixture builds the shipped audio object over the shipped clips, binds the
 * service into a runtime and hands both to the tests, which then read the recorded events. Music
 * runs on the looping source and sounds on the one-shot source, so the two can be checked apart.
 * The last test leaves the service out and checks the shipped configuration itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/audio/AudioBindings.h"
#include "core/audio/AudioConfig.h"
#include "core/audio/AudioManagerView.h"
#include "core/audio/AudioService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/core/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

namespace campfire::test {
namespace {

AudioConfig ShippedConfig() { return AudioConfig::LoadAudioConfigFromResources(engine::Assets(CAMPFIRE_CONTENT_DIR)); }

// The shipped audio object (its two sources and the view) over the shipped clips, with a
// service of the test's configuration.
struct AudioServiceTest : ::testing::Test {
    // Declared first and so destroyed last, which lets it catch messages logged while the runtime
    // and the service go away.
    testsupport::LogCapture log;
    std::unique_ptr<AudioService> service;  // outlives the runtime: the view leaves it when destroyed
    std::unique_ptr<engine::Runtime> rt;
    // Owned by the scene, not by the fixture: it is valid from Start until the runtime is reset.
    AudioManagerView* view = nullptr;

    // Puts the parts together in the order they need. The component types and the service must be
    // known to the runtime before the template is instantiated, because the view is created from
    // them at that point. To start twice in one test, call TearDown in between: the first line
    // replaces the old service, which the old runtime's view still refers to.
    void Start(AudioConfig config = ShippedConfig()) {
        service = std::make_unique<AudioService>(std::move(config));
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = CAMPFIRE_CONTENT_DIR});
        RegisterAudioComponents(rt->Components());
        rt->Injection().BindValue<AudioService>(*service);
        auto tmpl = rt->GetAssets().LoadTemplate("SystemPrefabs", "AudioManager");
        ASSERT_NE(tmpl, nullptr);
        engine::TemplateLoader::Instantiate(*rt, *tmpl, &rt->Scenes().CreateObject("SystemPrefabs"), nullptr);
        view = rt->Scenes().FindObjectOfType<AudioManagerView>(true);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->loopSource, nullptr);
        ASSERT_NE(view->oneShotSource, nullptr);
    }
    // Resets the runtime first so that the view can still leave the service. It may run twice,
    // once from a test and once from the framework, since resetting an empty pointer does nothing.
    void TearDown() override {
        rt.reset();
        service.reset();
    }
    std::vector<AudioEvent> Music() { return EventsOf(*rt, view->loopSource); }
    std::vector<AudioEvent> Sounds() { return EventsOf(*rt, view->oneShotSource); }
    // Gives the clip that can be heard now. An unknown source, a stopped one and a paused one all
    // give the empty string.
    std::string Playing() {
        const auto* state = SilentDevice(*rt).State(view->loopSource->DeviceSource());
        return state && state->playing && !state->paused ? state->clip : std::string();
    }
};

TEST_F(AudioServiceTest, BothSwitchesAreOffUntilInitializeWhichStartsNothing) {
    Start();
    EXPECT_FALSE(service->IsMusicEnable());
    EXPECT_FALSE(service->IsSoundsEnable());
    // Sent while the switch is still off. It must be dropped, not kept for later: Initialize turns
    // sounds on next, and still no one-shot may appear.
    service->PlaySound(eSoundType::UIDefaultTap);
    service->Initialize(true, true, 1.f, 1.f);
    EXPECT_EQ(Count(Music(), AudioKind::Play), 0);
    EXPECT_EQ(Count(Sounds(), AudioKind::PlayOneShot), 0);
}

TEST_F(AudioServiceTest, MainMusicPlaysWhenMusicIsOnAndWaitsForTheSwitchWhenOff) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        Start();
        service->Initialize(musicOn, true, 1.f, 1.f);
        service->PlayMusic(eMusicType::Main);
        EXPECT_EQ(Playing(), musicOn ? "MusicMain.ogg" : "");
        // Forgets the Play made by PlayMusic, so that the count below covers the switch alone.
        SilentDevice(*rt).ClearEvents();
        service->SetMusicEnable(true);
        // Switched on later, the theme starts from its start; already on, nothing changes.
        EXPECT_EQ(Count(Music(), AudioKind::Play), musicOn ? 0 : 1);
        EXPECT_EQ(Playing(), "MusicMain.ogg");
        // Ends this round's runtime before the next Start replaces the service.
        TearDown();
    }
}

TEST_F(AudioServiceTest, AThemeChosenWhileMusicIsOffIsTheOneThatStarts) {
    Start();
    service->Initialize(true, true, 1.f, 1.f);
    service->PlayMusic(eMusicType::Main);
    // Switching off pauses the source, it does not stop it. The paused theme is still the old one
    // when another is chosen below.
    service->SetMusicEnable(false);
    EXPECT_EQ(Music().back().kind, AudioKind::Pause);
    EXPECT_EQ(Playing(), "");
    service->PlayMusic(eMusicType::PickaxeLevel);
    EXPECT_EQ(Playing(), "");
    service->SetMusicEnable(true);
    EXPECT_EQ(Playing(), "MusicPickaxeLevel.ogg");
    // A new Play and not a resume: the paused main theme must not come back once another theme has
    // been chosen.
    EXPECT_EQ(Music().back().kind, AudioKind::Play);
    EXPECT_TRUE(Music().back().loop);
}

TEST_F(AudioServiceTest, PlayingTheSameThemeAgainRestartsItAndSwitchingThemesReplacesIt) {
    Start();
    service->Initialize(true, true, 1.f, 1.f);
    service->PlayMusic(eMusicType::PickaxeFight);
    service->PlayMusic(eMusicType::PickaxeFight);
    service->PlayMusic(eMusicType::Main);
    std::vector<std::string> plays;
    for (const auto& e : Music())
        if (e.kind == AudioKind::Play) plays.push_back(e.clip);
    // The repeated theme appears twice, so asking for the theme that is already playing is not
    // ignored but starts it over.
    EXPECT_EQ(plays, (std::vector<std::string>{"MusicPickaxeFight.ogg", "MusicPickaxeFight.ogg", "MusicMain.ogg"}));
    EXPECT_EQ(Playing(), "MusicMain.ogg");
}

TEST_F(AudioServiceTest, SoundsPlayOnceAtTheirScaleOverlapAndTurningThemOffCutsThem) {
    Start();
    service->Initialize(true, true, 1.f, 0.5f);
    const SoundData* tap = service->GetSoundData(eSoundType::UIDefaultTap);
    ASSERT_NE(tap, nullptr);
    service->PlaySound(eSoundType::UIDefaultTap);
    service->PlaySound(eSoundType::UIDefaultTap);
    auto sounds = Sounds();
    ASSERT_EQ(Count(sounds, AudioKind::PlayOneShot), 2);
    // No Stop between the two taps: the second plays over the first.
    EXPECT_EQ(Count(sounds, AudioKind::Stop), 0);
    // Three factors multiply: the authored volume of the source, the setting of 0.5 from
    // Initialize and the clip's own scale.
    EXPECT_FLOAT_EQ(sounds.back().volume, view->BaseSoundsVolume() * 0.5f * tap->VolumeScale);

    int raised = 0;
    // Starts as true, so that the false checked below can only have come from the event.
    bool last = true;
    auto token = service->OnUpdateSoundsEnable.Subscribe([&](bool state) {
        ++raised;
        last = state;
    });
    service->SetSoundsEnable(true);  // the current value: nothing at all
    EXPECT_EQ(raised, 0);
    service->SetSoundsEnable(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(last);
    EXPECT_EQ(Sounds().back().kind, AudioKind::Stop);
    service->PlaySound(eSoundType::RewardGet);
    // Still the two taps from before: with sounds off, RewardGet adds no one-shot.
    EXPECT_EQ(Count(Sounds(), AudioKind::PlayOneShot), 2);
    service->SetSoundsEnable(false);
    EXPECT_EQ(raised, 1);
    token.Reset();
}

TEST_F(AudioServiceTest, EffectiveVolumeIsTheAuthoredVolumeTimesTheSettingWhichNeverOverwritesIt) {
    Start();
    const float music = view->BaseMusicVolume();
    const float sounds = view->BaseSoundsVolume();
    EXPECT_FLOAT_EQ(music, view->loopSource->Volume());  // read from the authored source
    // Lies outside the settings used, so that a reported 0 can be told from no report at all.
    float raised = -1.f;
    auto heardUpdateSoundsVolume = service->OnUpdateSoundsVolume.Subscribe([&](float v) { raised = v; });
    // The order shows whether the settings pile up. If 0.5 had overwritten the authored volume,
    // the next setting of 1 would give half of it, and after 0 the setting of 0.25 could give
    // nothing but silence.
    const struct {
        float setting;
    } cases[] = {{0.5f}, {1.f}, {0.f}, {0.25f}};
    for (const auto& c : cases) {
        service->UpdateMusicVolume(c.setting);
        service->UpdateSoundsVolume(c.setting);
        EXPECT_FLOAT_EQ(view->loopSource->Volume(), music * c.setting);
        EXPECT_FLOAT_EQ(view->oneShotSource->Volume(), sounds * c.setting);
        EXPECT_FLOAT_EQ(raised, c.setting);
        EXPECT_FLOAT_EQ(view->BaseMusicVolume(), music);
    }
}

TEST_F(AudioServiceTest, ATypeWithoutAnEntryPlaysNothingAndIsLoggedOnce) {
    // Type 26 is UIDefaultTap, entered twice, and type 23 is RewardGet with a clip that does not
    // exist. SpinReward and all music have no entry at all.
    AudioConfig config = AudioConfig::FromText(
        R"({"class":"AudioConfig","SoundClips":[{"Type":26,"Clip":"UIDefaultTap.ogg"},{"Type":26,"Clip":"RewardGet.ogg"},
            {"Type":23,"Clip":"NoSuchClip.ogg"}],"MusicClips":[]})",
        "test");
    Start(std::move(config));
    service->Initialize(true, true, 1.f, 1.f);
    // Two rounds, so that a warning repeated at each request would be counted twice.
    for (int i = 0; i < 2; ++i) {
        service->PlaySound(eSoundType::SpinReward);
        service->PlayMusic(eMusicType::PickaxeFight);
        service->PlaySound(eSoundType::RewardGet);  // its clip is missing
    }
    EXPECT_EQ(service->GetSoundData(eSoundType::SpinReward), nullptr);
    EXPECT_TRUE(Music().empty());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "no sound of type SpinReward"), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "no music of type PickaxeFight"), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "NoSuchClip.ogg"), 1);
    // A repeated type: the first entry wins.
    service->PlaySound(eSoundType::UIDefaultTap);
    ASSERT_EQ(Count(Sounds(), AudioKind::PlayOneShot), 1);
    EXPECT_EQ(Sounds().back().clip, "UIDefaultTap.ogg");
    EXPECT_FLOAT_EQ(service->GetSoundData(eSoundType::UIDefaultTap)->VolumeScale, 1.f);  // a new record's scale
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(AudioServiceTest, WithoutAViewOrAConfigurationNothingIsHeardAndNothingBreaks) {
    // Text that cannot be read still gives a usable configuration, one without entries, and a
    // single warning. No runtime is started in this test, so neither service has a view.
    AudioService lone(AudioConfig::FromText("not json", "Configs/AudioConfig.json"));
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "is not a JSON object"), 1);
    lone.Initialize(true, true, 1.f, 1.f);
    lone.PlayMusic(eMusicType::Main);
    lone.PlaySound(eSoundType::UIDefaultTap);
    lone.SetMusicEnable(false);
    lone.SetSoundsEnable(false);
    lone.UpdateMusicVolume(0.5f);

    AudioService unseen(ShippedConfig());
    unseen.Initialize(true, true, 1.f, 1.f);
    unseen.PlaySound(eSoundType::UIDefaultTap);
    unseen.PlaySound(eSoundType::UIDefaultTap);
    // One warning from each of the two services, although the second was asked for the same sound
    // twice.
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "no AudioManagerView"), 2);  // once per service
    EXPECT_EQ(log.Errors(), 0);

    engine::Assets empty("/nonexistent");
    EXPECT_TRUE(AudioConfig::LoadAudioConfigFromResources(empty).SoundClips.empty());
}

TEST(AudioContent, EveryTypeHasItsOwnShippedClip) {
    // Made before the configuration is loaded, so that the final check for an empty log covers the
    // loading too.
    testsupport::LogCapture log;
    const AudioConfig config = ShippedConfig();
    std::set<std::string> clips;
    for (eSoundType type : EnumInfo<eSoundType>::Values()) {
        const SoundData* s = config.GetSound(type);
        ASSERT_NE(s, nullptr) << EnumInfo<eSoundType>::NameOf(type);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Sounds" / s->Clip)) << s->Clip;
        EXPECT_GT(s->VolumeScale, 0.f);
        EXPECT_LE(s->VolumeScale, 1.f);
        // Sounds and music share one set, so a clip used twice, even once as a sound and once as
        // music, makes the set smaller than the two counts together.
        clips.insert(s->Clip);
    }
    for (eMusicType type : EnumInfo<eMusicType>::Values()) {
        const MusicData* m = config.GetMusic(type);
        ASSERT_NE(m, nullptr) << EnumInfo<eMusicType>::NameOf(type);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Sounds" / m->Clip)) << m->Clip;
        clips.insert(m->Clip);
    }
    EXPECT_EQ(clips.size(), EnumInfo<eSoundType>::kCount + EnumInfo<eMusicType>::kCount);  // no clip stands in for another
    // Configuration entries refer to sounds by number, so a type inserted in the middle would
    // shift those after it onto other clips. The count of 38 and the value 37 for
    // PickaxeBazookaHit make such a change show up here.
    EXPECT_EQ(EnumInfo<eSoundType>::kCount, 38u);
    EXPECT_EQ(static_cast<int>(eSoundType::PickaxeBazookaHit), 37);
    EXPECT_EQ(log.CountAll(), 0);
}

}  // namespace
}  // namespace campfire::test
