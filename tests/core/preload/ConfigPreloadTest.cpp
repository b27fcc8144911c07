/*
 * Runs the start-up preload command on a scratch content folder, with real worker threads and a
 * game clock that moves only when a test ticks it. A test registers parsers, writes documents,
 * executes the command and ticks until it releases itself, then looks at the cache, the log and
 * the progress values. Registration and documents must be in place before Execute. Since frames
 * take almost no real time here, the helpers sleep briefly while documents are outstanding so that
 * the workers can keep up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/configs/LocalConfigsService.h"
#include "core/preload/AsyncPreloadConfigsCommand.h"
#include "ui/loader/SceneLoaderUI.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "tests/support/ValuesInjector.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "tests/core/configs/ConfigTestSupport.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using engine::log::Level;
using config_testing::ContentFolder;
using config_testing::LogCapture;
using config_testing::SampleDepositJson;
using config_testing::SampleResourceJson;

// Named like a start-up record class, so Register<T>() finds its entry.
struct MapsConfigJson {
    static constexpr std::string_view kCustomName = "MapsConfig";
    std::int32_t Id = 0;
    void ReadFields(JsonFieldReader& r) { r.ReadWith<TryInt>("Id", Id); }
};

using testsupport::ValuesInjector;

// Records the progress values in place of showing them. The base version is not called, so no
// loading screen moves in tests that use this class.
class RecordingPreload : public AsyncPreloadConfigsCommand {
public:
    using AsyncPreloadConfigsCommand::AsyncPreloadConfigsCommand;
    std::vector<float> bar;

protected:
    void ShowProgress(float progress) override { bar.push_back(progress); }
};

constexpr std::int64_t kFrame = 16667;
// Documents the command counts, with or without a registered parser. The total and the size of one
// progress step both rest on it.
constexpr int kDocuments = 35;

class ConfigPreloadTest : public ::testing::Test {
protected:
    ConfigPreloadTest() {
        // The coroutine service sits on a scene object, so what it runs moves on with the
        // runtime's ticks.
        auto& holder = rt.Scenes().CreateObject("Coroutines");
        injector.Add(holder.AddComponent<CoroutineProviderService>());
        injector.Add(configs);
    }

    // What RunToRelease saw. Times are game time in microseconds, and -1 means that it has not
    // happened.
    struct Run {
        int maxActive = 0;
        int frames = 0;
        std::int64_t loadedAt = -1;  // game time when the last document finished
        std::int64_t releasedAt = -1;
    };

    // Every start-up entry read as sample records, each document named after its record class.
    void RegisterEveryEntry() {
        // Walks a copy, because Register works on the very catalogue the entries come from.
        for (const auto& entry : std::vector<ConfigCatalogue::Entry>(configs.Catalogue().Entries()))
            configs.Catalogue().Register(entry.recordClass, entry.recordClass, "Sample",
                                         &ConfigCatalogue::ParseList<SampleResourceJson>);
    }

    // Frames cost microseconds here: while documents are out, the worker threads get real time.
    static void LetTheLanesRun(const AsyncPreloadConfigsCommand& command) {
        if (command.ConfigLoading() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The lanes end on their own once the queue is empty.
    static int LanesAfterAWhile(const AsyncPreloadConfigsCommand& command) {
        // Waits about two seconds of real time at most, then returns what is left, so a lane that
        // never ends fails the caller's check and does not hang the test.
        for (int i = 0; i < 2000 && command.ActiveLoading() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return command.ActiveLoading();
    }

    Run RunToRelease(RecordingPreload& command) {
        Run run;
        // Taken before the first tick, since Execute may already have started lanes.
        run.maxActive = command.ActiveLoading();
        // The cap is about 33 seconds of game time. A command that never lets go leaves the loop
        // still retained, which callers check for.
        while (command.IsRetained() && run.frames < 2000) {
            rt.Tick(kFrame);
            ++run.frames;
            run.maxActive = std::max(run.maxActive, command.ActiveLoading());
            EXPECT_EQ(command.ConfigTotal(), kDocuments);
            // Keeps the first tick at which nothing is outstanding, so the time is exact to one
            // frame. The sleep below does not move the game clock.
            if (run.loadedAt < 0 && command.ConfigLoading() == 0) run.loadedAt = rt.Time().TimeMicros();
            LetTheLanesRun(command);
        }
        run.releasedAt = rt.Time().TimeMicros();
        return run;
    }

    ContentFolder content;
    LogCapture logs;
    // Order matters: the runtime needs the content root, and the config service uses the runtime's
    // assets and workers. Destruction runs the other way, so the runtime goes before the folder
    // and the log capture.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = content.Root(), .seed = 1, .workerThreads = 3}};
    LocalConfigsService configs{rt.GetAssets(), rt.Workers()};
    ValuesInjector injector;
};

TEST_F(ConfigPreloadTest, WithNoDocumentsEveryNameIsStillCountedAndTheBarEndsAtTheConfigsMark) {
    RegisterEveryEntry();
    RecordingPreload command(injector);
    command.Execute();
    EXPECT_TRUE(command.IsRetained());
    EXPECT_EQ(command.ConfigTotal(), kDocuments);
    // Must hold even if a worker has already finished: before the first tick no document counts as
    // done.
    EXPECT_EQ(command.ConfigLoading(), kDocuments);
    EXPECT_LE(command.ActiveLoading(), 3) << "the fourth document waits for a free lane";

    const Run run = RunToRelease(command);
    ASSERT_FALSE(command.IsRetained());
    EXPECT_LE(run.maxActive, 3);
    EXPECT_EQ(command.ConfigLoading(), 0);
    EXPECT_EQ(LanesAfterAWhile(command), 0);
    for (const auto& entry : configs.Catalogue().Entries()) EXPECT_FALSE(configs.IsCached(entry.Name()));

    // Each bar value is SAVES_LOADED + k/35 of the way to CONFIGS_LOADED, never going back.
    ASSERT_FALSE(command.bar.empty());
    for (std::size_t i = 0; i < command.bar.size(); ++i) {
        // Solves the formula for k, which has to come out whole: with 7 of 35 documents done the
        // bar stands a fifth of the way along, and k is 7. The tolerance absorbs float rounding.
        const float k = (command.bar[i] - SceneLoaderUI::SAVES_LOADED) /
                        (SceneLoaderUI::CONFIGS_LOADED - SceneLoaderUI::SAVES_LOADED) * kDocuments;
        EXPECT_NEAR(k, std::round(k), 1e-3) << i;
        if (i > 0) {
            EXPECT_GE(command.bar[i], command.bar[i - 1]);
        }
    }
    EXPECT_FLOAT_EQ(command.bar.back(), SceneLoaderUI::CONFIGS_LOADED);

    // Released 0.15 s of game time after the last document, not before.
    ASSERT_GE(run.loadedAt, 0);
    // 0.15 s is 150000 microseconds, about nine frames. Both times are seen only at ticks, so the
    // upper bound allows two frames more.
    EXPECT_GE(run.releasedAt - run.loadedAt, 150000);
    EXPECT_LT(run.releasedAt - run.loadedAt, 150000 + 2 * kFrame);
}


TEST_F(ConfigPreloadTest, EntriesWhoseRecordsAreNotBuiltAreCountedButReadNothing) {
    content.WriteJson("Resources", "[]");
    RecordingPreload command(injector);
    command.Execute();
    EXPECT_EQ(command.ConfigTotal(), kDocuments);
    // No parser is registered, so no lane starts, although a Resources document exists. The names
    // still count towards the total.
    EXPECT_EQ(command.ActiveLoading(), 0);
    const Run run = RunToRelease(command);
    ASSERT_FALSE(command.IsRetained());
    EXPECT_FALSE(configs.IsCached("Resources"));
    // 30 frames are half a second, enough for the 0.15 s pause and a few frames around it.
    EXPECT_LT(run.frames, 30);
}

TEST_F(ConfigPreloadTest, RegisteredDocumentsAreCachedAndBrokenOrUnregisteredOnesAreLeftOut) {
    testsupport::ExpectLog(R"(CACHE :: GachaItems was left out: \[json\.exception\.parse_error\.\d+\] parse error at line \d+, column \d+: syntax error while parsing object key - unexpected end of input)");
    testsupport::ExpectLog(R"(Cannot convert \[Resources\[\d+\] = \d+\], with type integer to record)");
    testsupport::ExpectLog(R"(CONFIGS :: ObservatoryJson is not read at start-up)");
    testsupport::ExpectLog(R"(CONFIGS :: CraftUpgradeJson names no document \(kCustomName\))");
    auto& catalogue = configs.Catalogue();
    const auto sample = [&](const char* recordClass, const char* document, ConfigCatalogue::Parser parse) {
        return catalogue.Register(recordClass, document, "Sample", std::move(parse));
    };
    ASSERT_TRUE(sample("ResourcesJson", "Resources", &ConfigCatalogue::ParseList<SampleResourceJson>));
    // The trailing underscore makes this a stem to which the map number is added, so the document
    // read is MapDataDeposites_1. The file with the bare name, written below, is a decoy.
    ASSERT_TRUE(sample("MapDataDepositeJson", "MapDataDeposites_", &ConfigCatalogue::ParseList<SampleDepositJson>));
    ASSERT_TRUE(sample("RefineryJson", "Refinery", &ConfigCatalogue::ParseList<SampleResourceJson>));
    ASSERT_TRUE(sample("GachaItemJson", "GachaItems", &ConfigCatalogue::ParseList<SampleResourceJson>));
    ASSERT_TRUE(catalogue.Register<MapsConfigJson>());
    EXPECT_FALSE(sample("ObservatoryJson", "Observatory", &ConfigCatalogue::ParseList<SampleResourceJson>))
        << "read on first use, not at start";
    EXPECT_FALSE(sample("CraftUpgradeJson", "", &ConfigCatalogue::ParseList<SampleResourceJson>))
        << "a record that names no document cannot be preloaded";

    // Level is a string here and must still be read as the number 3. The second element is no
    // record and is skipped without losing the first.
    content.WriteJson("Resources", R"([{"Level": "3", "Type": "Stone"}, 7])");
    content.WriteJson("MapDataDeposites_1", "[]");
    content.WriteJson("MapDataDeposites_", R"([{"Id": 1}])");
    // Ends after the comma, so parsing fails and the document is left out while the others still
    // load.
    content.WriteJson("MapsConfig", R"([{"Id": 1},)");
    content.WriteJson("CraftUpgrades", R"([{"Anything": 1}])");
    content.WriteJson("GachaItems", "[{");
    content.WriteJson("Refinery", R"([{"Level": 5}])");
    // Cached before the preload with Level 1, while the document says 5, so the value read at the
    // end shows which one was kept.
    SampleResourceJson early;
    early.Level = 1;
    configs.PutToCache("Refinery",
                       std::make_shared<const std::vector<SampleResourceJson>>(std::vector<SampleResourceJson>{early}));

    RecordingPreload command(injector);
    command.Execute();
    const Run run = RunToRelease(command);
    ASSERT_FALSE(command.IsRetained());
    EXPECT_LE(run.maxActive, 3);

    // Cached now: the documents may go away.
    for (const char* name : {"Resources", "MapDataDeposites_1", "Refinery"}) content.Remove("Json", name);
    const auto resources = configs.GetConfigList<SampleResourceJson>();
    ASSERT_TRUE(resources);
    ASSERT_EQ(resources->size(), 1u);
    EXPECT_EQ(resources->front().Level, 3);
    EXPECT_EQ(resources->front().Type, eResourceItem::Stone);
    const auto deposits = configs.GetConfigList<SampleDepositJson>(1);
    ASSERT_TRUE(deposits) << "an empty array is cached as an empty list";
    EXPECT_TRUE(deposits->empty());
    EXPECT_EQ(configs.GetConfigList<SampleResourceJson>()->front().Level, 3);
    EXPECT_EQ(configs.GetDataList<SampleResourceJson>("Refinery")->front().Level, 1) << "the earlier entry wins";

    EXPECT_FALSE(configs.IsCached("MapDataDeposites_")) << "only map 1 is preloaded";
    EXPECT_FALSE(configs.IsCached("MapsConfig"));
    EXPECT_FALSE(configs.IsCached("CraftUpgrades")) << "nobody registered its records, so it is not even read";
    EXPECT_FALSE(configs.IsCached("GachaItems"));
    EXPECT_EQ(logs.Count(Level::Warning, "CACHE :: MapsConfig was left out"), 1);
    EXPECT_EQ(logs.Count(Level::Warning, "CACHE :: GachaItems was left out"), 1);
    EXPECT_EQ(logs.Count(Level::Warning, "CraftUpgrades"), 0);
    EXPECT_EQ(logs.Count(Level::Error, "Resources[1]"), 1) << "the element that is no record was skipped";

    // The broken document is read again on demand, which logs the parser's message.
    EXPECT_FALSE(configs.GetConfigList<MapsConfigJson>());
    EXPECT_EQ(logs.Count(Level::Error, "Json/MapsConfig.json"), 1);
}

TEST_F(ConfigPreloadTest, LogsOneTimingLineInWholeMilliseconds) {
    content.WriteJson("Resources", "[]");
    RecordingPreload command(injector);
    command.Execute();
    RunToRelease(command);
    ASSERT_FALSE(command.IsRetained());

    EXPECT_EQ(logs.Count(Level::Info, "CACHE :: Configs loaded in "), 1);
    // The pattern wants digits right up to the unit, so a fractional time would not match.
    EXPECT_EQ(logs.CountMatching(Level::Info, std::regex(R"(CACHE :: Configs loaded in \d+ ms)")), 1);
}

TEST_F(ConfigPreloadTest, TheLoadingScreenEndsAtTheConfigsMarkAndIsOptional) {
    RegisterEveryEntry();
    {
        // Nothing is bound for ISceneLoaderScreen yet, and the command must still run to its end.
        AsyncPreloadConfigsCommand command(injector);
        command.Execute();
        for (int i = 0; i < 2000 && command.IsRetained(); ++i) {
            rt.Tick(kFrame);
            LetTheLanesRun(command);
        }
        EXPECT_FALSE(command.IsRetained()) << "no loading screen bound";
    }
    auto& screen = rt.Scenes().CreateObject("Loader").AddComponent<SceneLoaderUI>();
    screen.SetInstantProgress(SceneLoaderUI::SAVES_LOADED);
    // Bound under the interface type, since that is what the command asks for, not the concrete
    // class.
    injector.Add<ISceneLoaderScreen>(screen);
    AsyncPreloadConfigsCommand command(injector);
    command.Execute();
    for (int i = 0; i < 2000 && command.IsRetained(); ++i) {
        rt.Tick(kFrame);
        LetTheLanesRun(command);
    }
    ASSERT_FALSE(command.IsRetained());
    // One more second of game time, because the shown progress glides to its target and may lag
    // behind when the command releases.
    for (int i = 0; i < 60; ++i) rt.Tick(kFrame);
    EXPECT_NEAR(screen.CurrentProgress(), SceneLoaderUI::CONFIGS_LOADED, 1e-3);
}

}  // namespace
}  // namespace campfire
