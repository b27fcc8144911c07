/*
 * Drives the settings model through whole game starts over one data folder, and looks at the
 * model, the audio sources and the stored document. A test may store a document first, since the
 * model takes its values from the record during the start; later changes reach the disk only after
 * a quiet half second or at quit. The fixture therefore keeps the folder apart from the running
 * game, so that a test can end one game and start another on the same files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/audio/AudioManagerView.h"
#include "core/audio/AudioService.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/TextEncoding.h"
#include "engine/time/FrameClock.h"
#include "tests/core/settings/FreshSettingsRecord.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::AudioManagerView;
using campfire::AudioService;
using campfire::GameSettingsModel;
using campfire::testing::TestGame;
using engine::platform::FileSystem;
using engine::platform::TextEncoding;

constexpr const char* kFreshDocument = campfire::testing::kFreshSettingsRecord;

// The game is held by pointer so that a test can drop it and boot again; the folder's path lives
// in the fixture and outlasts each game.
struct GameSettings : ::testing::Test {
    std::filesystem::path data;
    std::unique_ptr<TestGame> game;

    void SetUp() override {
        // This first game serves only to give a data folder path. It is gone before the record
        // folder is made, and the "player" folder below it is the one handed to the later boots.
        game = std::make_unique<TestGame>(TestGame::Options{});
        data = game->DataDir() / "player";
        game.reset();
        std::filesystem::create_directories(data / "QV" / "Saves");
    }
    void TearDown() override {
        // The game goes before its folder, so that nothing still running works on files being
        // deleted.
        game.reset();
        std::filesystem::remove_all(data);
    }
    std::filesystem::path Document() const { return data / "QV" / "Saves" / "GameSettingsModelSave.jsf"; }
    // Must run before Boot, as the record is read during the start. A failed ASSERT in a helper
    // leaves only the helper, not the test that called it.
    void Store(const std::string& text) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic(Document(), TextEncoding::EncodeUtf16LeWithBom(text)));
    }
    void Boot() {
        game = TestGame::Boot(TestGame::Options{.dataDir = data});
        ASSERT_TRUE(game->StartSequenceFinished());
    }
    GameSettingsModel& Model() { return game->Model<GameSettingsModel>(); }
    AudioManagerView& View() {
        auto* view = game->Game().Runtime().Scenes().FindObjectOfType<AudioManagerView>(true);
        EXPECT_NE(view, nullptr);
        return *view;
    }
};

TEST_F(GameSettings, FirstBootThenQuitWritesTheFreshRecordByteForByte) {
    Boot();
    // Nothing here touches the model: the start sequence made it and cached its record.
    game->Game().Quit();
    // Raw bytes are compared, not decoded text, so the byte-order mark, the encoding and the
    // spacing all count.
    const auto bytes = FileSystem::ReadWholeFile(Document());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, TextEncoding::EncodeUtf16LeWithBom(kFreshDocument));
}

TEST_F(GameSettings, AStoredRecordIsReadAndHandedToTheAudioServiceAtStart) {
    Store(R"({"music_on":false,"sounds_on":true,"music_vol":0.25,"sounds_vol":0.5,"fresh":false})");
    Boot();
    EXPECT_FALSE(Model().IsMusicEnable());
    EXPECT_TRUE(Model().IsSoundsEnable());
    EXPECT_FLOAT_EQ(Model().MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Model().SoundsVolume(), 0.5f);

    auto& audio = game->Model<AudioService>();
    EXPECT_FALSE(audio.IsMusicEnable());
    EXPECT_TRUE(audio.IsSoundsEnable());
    // A source plays at its own base volume times the player's setting: a quarter of the base for
    // music here, half for sounds. Switching music off does not bring the loop source's volume to
    // zero.
    EXPECT_FLOAT_EQ(View().loopSource->Volume(), View().BaseMusicVolume() * 0.25f);
    EXPECT_FLOAT_EQ(View().oneShotSource->Volume(), View().BaseSoundsVolume() * 0.5f);
    // Music is off: the theme waits, nothing plays.
    EXPECT_FALSE(View().loopSource->IsPlaying());
    // The theme is already chosen as the active loop although the source is silent.
    ASSERT_NE(View().ActiveLoopAudio(), nullptr);
    EXPECT_EQ(View().ActiveLoopAudio()->Name(), "MusicMain.ogg");
}

// Every change, the volumes as much as the switches, is written half a second after the last
// change, so it survives a kill without a pause or quit.
TEST_F(GameSettings, EachChangeIsWrittenHalfASecondAfterTheLastOne) {
    struct Case {
        const char* name;
        std::function<void(GameSettingsModel&)> change;
        const char* document;
    };
    // Each case changes one member but expects the whole document, so a setter that disturbs one
    // of the other three fails as well.
    const Case cases[] = {
        {"music off", [](GameSettingsModel& m) { m.SetMusicEnable(false); },
         R"({"music_on":false,"sounds_on":true,"music_vol":1.0,"sounds_vol":1.0,"fresh":false})"},
        {"sounds off", [](GameSettingsModel& m) { m.SetSoundsEnable(false); },
         R"({"music_on":true,"sounds_on":false,"music_vol":1.0,"sounds_vol":1.0,"fresh":false})"},
        {"music volume", [](GameSettingsModel& m) { m.UpdateMusicVolume(0.3f); },
         R"({"music_on":true,"sounds_on":true,"music_vol":0.3,"sounds_vol":1.0,"fresh":false})"},
        {"sound volume", [](GameSettingsModel& m) { m.UpdateSoundsVolume(0.75f); },
         R"({"music_on":true,"sounds_on":true,"music_vol":1.0,"sounds_vol":0.75,"fresh":false})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the next case would start from the settings the case before it stored, not
        // from the fresh ones.
        std::filesystem::remove(Document());
        Boot();
        c.change(Model());
        // At 0.4 s the half second has not run out, and the missing file also shows that the start
        // itself wrote nothing. The next 0.2 s bring the total to 0.6 s, past the delay.
        game->Advance(0.4);
        EXPECT_FALSE(game->SaveOnDisk("GameSettingsModelSave").Exists());
        game->Advance(0.2);
        EXPECT_EQ(game->SaveOnDisk("GameSettingsModelSave"), c.document);
        game.reset();  // killed: no quit, no pause
        // The second start has to take the stored record as it is: the document must still read
        // the same afterwards.
        Boot();
        EXPECT_EQ(game->SaveOnDisk("GameSettingsModelSave"), c.document);
        game.reset();
    }
}

TEST_F(GameSettings, ADragOfTheSliderGivesOneWriteWithTheLastValue) {
    Boot();
    // Changes fall at 0, 0.2 and 0.4 s, each before the wait of the previous one is over. After
    // the loop 0.6 s have passed since the first change but only 0.2 s since the last, so a delay
    // that did not start over would already have written 0.8 or 0.6.
    for (float v : {0.8f, 0.6f, 0.4f}) {
        Model().UpdateMusicVolume(v);
        game->Advance(0.2);
    }
    EXPECT_FALSE(game->SaveOnDisk("GameSettingsModelSave").Exists());
    // 0.2 + 0.35 = 0.55 s since the last change, just past the delay.
    game->Advance(0.35);
    EXPECT_EQ(game->SaveOnDisk("GameSettingsModelSave"),
              R"({"music_on":true,"sounds_on":true,"music_vol":0.4,"sounds_vol":1.0,"fresh":false})");
}

TEST_F(GameSettings, VolumesStayBetweenZeroAndOneAndNotANumberIsRefused) {
    // Out-of-range values in a document are brought to the nearest end on loading: 7.5 becomes 1
    // and -2 becomes 0.
    Store(R"({"music_on":true,"sounds_on":true,"music_vol":7.5,"sounds_vol":-2.0,"fresh":false})");
    Boot();
    EXPECT_FLOAT_EQ(Model().MusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(Model().SoundsVolume(), 0.f);

    Model().UpdateMusicVolume(0.5f);
    // Every ordered comparison with NaN is false, so a plain clamp can hand it straight through.
    // The model refuses it apart from the range limit and keeps the earlier 0.5.
    Model().UpdateMusicVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Model().MusicVolume(), 0.5f);
    EXPECT_TRUE(game->Logged("SETTINGS :: ignored a music volume that is not a number"));
    Model().UpdateSoundsVolume(3.f);
    EXPECT_FLOAT_EQ(Model().SoundsVolume(), 1.f);
    EXPECT_FLOAT_EQ(View().oneShotSource->Volume(), View().BaseSoundsVolume());
}

TEST_F(GameSettings, AFreshRecordIsSeededAndAReadOneIsLeftAlone) {
    Store(R"({"music_on":false,"sounds_on":false,"music_vol":0.0,"sounds_vol":0.0,"fresh":false})");
    Boot();
    // The seeding goes by the record's flag, not by its values: everything is off and at zero
    // here, yet nothing is replaced while the flag is false. Raising the flag below makes the same
    // call restore the defaults.
    Model().CheckFreshSave();
    EXPECT_FALSE(Model().IsMusicEnable());
    EXPECT_FLOAT_EQ(Model().SoundsVolume(), 0.f);

    Model().SaveData->FreshSave = true;
    Model().CheckFreshSave();
    EXPECT_TRUE(Model().IsMusicEnable());
    EXPECT_TRUE(Model().IsSoundsEnable());
    EXPECT_FLOAT_EQ(Model().MusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(Model().SoundsVolume(), 1.f);
}

TEST_F(GameSettings, PausingTheGameStopsScaledTimeUntilItIsResumed) {
    Boot();
    auto& time = game->Game().Runtime().Time();
    Model().PauseGame(true);
    EXPECT_EQ(time.TimeScale(), 0.f);
    // An exact comparison is right here: at a time scale of 0 each frame adds exactly nothing,
    // however many frames Advance runs. After resuming, the 0.9 leaves room for whole frames not
    // adding up to one second.
    const double before = time.Time();
    game->Advance(1.0);
    EXPECT_EQ(time.Time(), before);
    Model().PauseGame(false);
    EXPECT_EQ(time.TimeScale(), 1.f);
    game->Advance(1.0);
    EXPECT_GT(time.Time(), before + 0.9);
}

}  // namespace
