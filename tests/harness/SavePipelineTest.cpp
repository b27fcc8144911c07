#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "core/saves/ASavableModel.h"
#include "core/saves/ASaveData.h"
#include "core/saves/LocalSaveManagerService.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/LogWatch.h"

namespace {

using campfire::testing::TestGame;
using engine::platform::FileSystem;
using engine::platform::TextEncoding;

struct ProbeModelSave : campfire::ASaveData {
    int Coins = 0;
    std::vector<int> Items;
    double Rate = 1.0;

    template <class V>
    void Visit(V& v) {
        v("coins", Coins);
        v("items", Items);
        v("rate", Rate);
        ASaveData::Visit(v);
    }
};

class ProbeModel : public campfire::ASavableModel<ProbeModelSave> {
public:
    explicit ProbeModel(engine::di::Injector& in) : ASavableModel(in) {
        SavesLoad();
        if (SaveData->FreshSave) SaveData->Coins = 100;  // seeded from "configuration"
    }
    void AddCoins(int amount) {
        SaveData->Coins += amount;
        SavesUpdate();
    }
};

struct SavePipeline : ::testing::Test {
    std::filesystem::path data;
    std::unique_ptr<TestGame> game;

    void SetUp() override {
        // A folder of our own, kept across the two games of a test.
        game = std::make_unique<TestGame>(TestGame::Options{});
        data = game->DataDir() / "player";
        game.reset();
        std::filesystem::create_directories(data / "QV" / "Saves");
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(data);
    }
    void Write(const std::string& text) {
        testsupport::PutSaveDocument(data, "ProbeModelSave", text);
    }
    void Boot() {
        TestGame::Options o;
        o.dataDir = data;
        o.configure = [](campfire::GameBindings& b) {
            b.SaveRecord<ProbeModelSave>();
            b.Model<ProbeModel>();
        };
        game = TestGame::Boot(std::move(o), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
    }
};

// A record among the preloaded names goes preload -> cache -> model: the save preload (step 5)
// has it cached before the audio set-up (step 12) creates the settings model, and the model then
// holds that very object. A change is written half a second after it.
TEST_F(SavePipeline, PreloadedRecordReachesItsModelAndChangesAreWrittenHalfASecondLater) {
    const std::filesystem::path doc = testsupport::SaveDocumentPath(data, "GameSettingsModelSave");
    testsupport::PutSaveDocument(data, "GameSettingsModelSave",
                                 R"({"music_on":false,"sounds_on":true,"music_vol":0.25,"sounds_vol":0.5,"fresh":false})");
    TestGame::Options o;
    o.dataDir = data;
    game = std::make_unique<TestGame>(std::move(o));
    game->Start();
    std::shared_ptr<campfire::ASaveData> preloaded;
    for (int i = 0; i < 600 && !game->StartSequenceFinished(); ++i) {
        game->Frame();
        if (!preloaded && game->Logged("CACHE :: Saves loaded in")) {
            EXPECT_FALSE(game->Logged("CACHE :: Configs loaded in")) << "looked at before the next preload ends";
            preloaded = game->Model<campfire::LocalSaveManagerService>().Cached("GameSettingsModelSave");
        }
    }
    ASSERT_TRUE(game->StartSequenceFinished());
    ASSERT_TRUE(preloaded) << "the save preload cached the record";
    auto& model = game->Model<campfire::GameSettingsModel>();
    EXPECT_EQ(model.SaveData.get(), preloaded.get());
    EXPECT_FALSE(model.IsMusicEnable());
    EXPECT_FLOAT_EQ(model.SoundsVolume(), 0.5f);

    model.UpdateMusicVolume(0.75f);
    game->Advance(0.4);
    EXPECT_EQ(game->SaveOnDisk("GameSettingsModelSave"),
              R"({"music_on":false,"sounds_on":true,"music_vol":0.25,"sounds_vol":0.5,"fresh":false})");
    game->Advance(0.2);
    EXPECT_EQ(game->SaveOnDisk("GameSettingsModelSave"),
              R"({"music_on":false,"sounds_on":true,"music_vol":0.75,"sounds_vol":0.5,"fresh":false})");
    const auto bytes = FileSystem::ReadWholeFile(doc);
    ASSERT_TRUE(bytes && bytes->size() > 2);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), 0xFE);
}

TEST_F(SavePipeline, FreshGameSeedsTheRecordAndQuitWritesIt) {
    Boot();
    EXPECT_EQ(game->Model<ProbeModel>().SaveData->Coins, 100);
    game->Game().Quit();
    EXPECT_EQ(game->SaveOnDisk("ProbeModelSave"), R"({"coins":100,"items":[],"rate":1.0,"fresh":false})");
}

// Whatever is wrong with the player's document (bad text, a member of the wrong type, a pipe
// that would block a read for good), the game boots, keeps the document aside and starts fresh.
TEST_F(SavePipeline, UnreadableDocumentIsSetAsideBeforeAFreshRecordIsWritten) {
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    testsupport::ExpectLog(R"(FILES :: cannot read '.*': it is not a regular file)");
    const std::filesystem::path doc = data / "QV" / "Saves" / "ProbeModelSave.jsf";
    const std::filesystem::path bad = std::filesystem::path(doc) += ".bad";
    struct Case {
        const char* what;
        std::string text;  // empty: a pipe
    };
    const Case cases[] = {{"bad text", "{\"coins\": 5, oops"}, {"a wrong-typed member", R"({"coins":5,"fresh":"no"})"},
                          {"an object for a number", R"({"coins":{"n":5},"fresh":false})"}, {"a pipe", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(bad);
        std::filesystem::remove(doc);
        if (c.text.empty())
            ASSERT_EQ(::mkfifo(doc.c_str(), 0600), 0);
        else
            Write(c.text);
        Boot();
        EXPECT_EQ(game->Model<ProbeModel>().SaveData->Coins, 100);
        game->Game().Quit();
        if (c.text.empty()) {
            EXPECT_EQ(std::filesystem::status(bad).type(), std::filesystem::file_type::fifo);
        } else {
            const auto kept = FileSystem::ReadWholeFile(bad);
            ASSERT_TRUE(kept);
            EXPECT_EQ(TextEncoding::DecodeDocument(*kept), c.text);
        }
        EXPECT_TRUE(game->Logged("ProbeModelSave cannot be read"));
        EXPECT_EQ(game->SaveOnDisk("ProbeModelSave"), R"({"coins":100,"items":[],"rate":1.0,"fresh":false})");
        game.reset();
    }
}

// A settings document nested 100,000 deep in its first member (not its last, where growing the
// object copied the nesting) used to overflow the stack on every start. Now the game boots,
// keeps the document aside with a fresh record, and boots again from what it wrote.
TEST_F(SavePipeline, ADocumentNestedFarTooDeepIsKeptAsideAndTheGameBootsTwice) {
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string text = R"({"music_on":)" + deep + R"(,"sounds_on":false,"music_vol":0.25,"sounds_vol":0.5,"fresh":false})";
    testsupport::PutSaveDocument(data, "GameSettingsModelSave", text);
    const std::filesystem::path bad = std::filesystem::path(testsupport::SaveDocumentPath(data, "GameSettingsModelSave")) += ".bad";
    for (int boot = 0; boot < 2; ++boot) {
        SCOPED_TRACE(boot);
        TestGame::Options o;
        o.dataDir = data;
        game = TestGame::Boot(std::move(o), 10.0);
        ASSERT_TRUE(game->StartSequenceFinished());
        EXPECT_TRUE(game->Model<campfire::GameSettingsModel>().IsSoundsEnable()) << "a fresh record";
        EXPECT_EQ(game->Logged("GameSettingsModelSave cannot be read (the document is nested deeper than"), boot == 0);
        game->Game().Quit();
        const auto kept = FileSystem::ReadWholeFile(bad);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(TextEncoding::DecodeDocument(*kept) == text) << "the player's document is kept as it was";
        EXPECT_TRUE(game->SaveOnDisk("GameSettingsModelSave").Contains(R"("sounds_on":true)"));
        game.reset();
    }
}

}  // namespace
