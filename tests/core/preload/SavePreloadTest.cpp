/*
 * Runs the preload command against a scratch folder, with a live runtime and the actual file and
 * save services, to check what ends up in the cache and how progress is reported. A test registers
 * record types in the catalogue, writes documents, executes the command and then ticks the runtime
 * until the command is no longer retained. Workers parse in parallel, but the main thread counts
 * finished documents during a frame, so the tests watch the two counters separately. Where timing
 * matters, a shared gate holds workers in the middle of parsing until the test hands out permits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "core/files/LocalFilesService.h"
#include "core/preload/AsyncPreloadSavesCommand.h"
#include "core/saves/LocalSaveManagerService.h"
#include "core/saves/SaveRecordCatalogue.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/di/Injector.h"
#include "game/GameSubsystems.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ValuesInjector.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace campfire {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using engine::platform::TextEncoding;
using testsupport::LogCapture;
using engine::platform::testing::ScratchFolder;

// Tick takes microseconds; a sixtieth of a second is 16666.7, rounded up here.
constexpr std::int64_t kFrame = 16667;
// The game's own records, as its subsystems declare them (so the preload is tested at its real size).
const std::vector<std::string>& GameRecords() {
    // Built on the first call and shared afterwards. The bindings and components are temporary, so
    // the names are copied out before both are destroyed.
    static const std::vector<std::string> names = [] {
        GameBindings bindings;
        engine::ComponentRegistry components;
        RegisterGameSubsystems(bindings, components);
        std::vector<std::string> out;
        for (const auto& record : bindings.SaveRecords()) out.push_back(record.name);
        return out;
    }();
    return names;
}
// Initialised at program start; the function-local static guarantees the list exists by then,
// whatever the order of other globals.
const int kRecords = static_cast<int>(GameRecords().size());

using testsupport::ValuesInjector;

// Replaces the progress display with a list, so a test can read every value the command reported,
// in order.
class RecordingPreload : public AsyncPreloadSavesCommand {
public:
    using AsyncPreloadSavesCommand::AsyncPreloadSavesCommand;
    std::vector<float> bar;

protected:
    void ShowProgress(float progress) override { bar.push_back(progress); }
};

// The smallest useful record: one number beside the base fields. A document {"v":7,"fresh":false}
// therefore yields value 7, while an untouched record has 0.
struct ValueSave : ASaveData {
    int value = 0;
    template <class V>
    void Visit(V& v) {
        v("v", value);
        ASaveData::Visit(v);
    }
};

// Holds parsing workers until the test lets them through, counting how many parse at once.
class Gate {
public:
    // A worker announces itself, wakes the test and sleeps until a permit exists. Taking the
    // permit, leaving and counting as passed happen under one lock, so WaitFor never sees a worker
    // half way between the two counts.
    void Enter() {
        std::unique_lock lock(_mutex);
        ++_inside;
        _maxInside = std::max(_maxInside, _inside);
        _changed.notify_all();
        _changed.wait(lock, [this] { return _permits > 0; });
        --_permits;
        --_inside;
        ++_passed;
        _changed.notify_all();
    }
    // Permits add up and do not expire: those given before a worker arrives let it straight
    // through. All waiters are woken because workers and the test share one condition variable.
    void Let(int n) {
        std::lock_guard lock(_mutex);
        _permits += n;
        _changed.notify_all();
    }
    // Waits (bounded) until `inside` workers are held and `passed` went through.
    bool WaitFor(int inside, int passed) {
        // Both counts must match exactly at the same moment. After 20 seconds the result is false,
        // so a stalled worker fails the test instead of hanging it.
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _inside == inside && _passed == passed; });
    }
    int MaxInside() {
        std::lock_guard lock(_mutex);
        return _maxInside;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _inside = 0;
    int _maxInside = 0;
    int _permits = 0;
    int _passed = 0;
};

Gate* g_gate = nullptr;  // the gated record type below reaches the test's gate through it

struct GatedSave : ASaveData {
    int value = 0;
    template <class V>
    void Visit(V& v) {
        // Only the reading instantiation stops at the gate; visiting the record with another
        // visitor needs no permit.
        if constexpr (std::is_same_v<V, SaveReader>) g_gate->Enter();
        v("v", value);
        ASaveData::Visit(v);
    }
};

// Member order matters here: the gate is declared before the runtime, so it is destroyed after it
// and outlives the worker threads that may be waiting on it.
class SavePreloadTest : public ::testing::Test {
protected:
    SavePreloadTest() {
        injector.Add(coroutines);
        injector.Add(files);
        injector.Add(saves);
        injector.Add(catalogue);
        // Enter uses this pointer without a check, so it is set before a test body can start
        // parsing a GatedSave.
        g_gate = &gate;
    }
    ~SavePreloadTest() override {
        // A failed check must not leave workers held: the runtime waits for them when it goes.
        gate.Let(1000);
    }

    void WriteDocument(std::string_view name, std::string_view text) { testsupport::PutSaveDocument(scratch.Path(), name, text); }

    // Ticks until the command releases; returns the game time from its last document to then.
    double RunToRelease(RecordingPreload& preload) {
        // Minus one means the documents are still out. The mark is taken after the first tick that
        // leaves none loading, so the result covers just the closing wait.
        std::int64_t loadedAt = -1;
        // The frame limit turns a command that never releases into a failed check below.
        for (int frame = 0; frame < 20000 && preload.IsRetained(); ++frame) {
            rt.Tick(kFrame);
            EXPECT_LE(preload.ActiveLoading(), AsyncPreloadSavesCommand::MAX_ACTIVE_LOADING);
            if (loadedAt < 0 && preload.SavesLoading() == 0) loadedAt = rt.Time().TimeMicros();
            // Frames cost microseconds here: while documents are out, the workers get real time.
            if (preload.SavesLoading() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(preload.IsRetained());
        return static_cast<double>(rt.Time().TimeMicros() - loadedAt) * 1e-6;
    }

    ScratchFolder scratch;
    Gate gate;
    // Eight workers are more than the three loads expected at once, so a maximum of three cannot
    // come from the size of the pool.
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = scratch.Path(), .seed = 1, .workerThreads = 8}};
    // The component belongs to a scene object of the runtime; the fixture keeps only a reference,
    // which is why rt must be declared first.
    CoroutineProviderService& coroutines = rt.Scenes().CreateObject("Coroutines").AddComponent<CoroutineProviderService>();
    LocalFilesService files{scratch.Path()};
    LocalSaveManagerService saves{files};
    SaveRecordCatalogue catalogue;
    ValuesInjector injector;
};

TEST_F(SavePreloadTest, WithNoDocumentsEveryNameIsTriedAndNothingCached) {
    for (const auto& name : GameRecords()) catalogue.Register<ValueSave>(name);
    LogCapture log;
    RecordingPreload preload(injector);
    preload.Execute();
    EXPECT_TRUE(preload.IsRetained());
    // The total counts registered names, not documents found: the folder is empty here.
    EXPECT_EQ(preload.SavesTotal(), kRecords);
    EXPECT_LE(preload.ActiveLoading(), 3);

    const double tail = RunToRelease(preload);
    // Nine frames of 16667 us make 0.150003 s, inside these bounds; a tenth would give 0.16667 s
    // and fail the upper one.
    EXPECT_GE(tail, 0.15 - 1e-6);
    EXPECT_LT(tail, 0.15 + 1.0 / 60);
    for (const auto& name : GameRecords()) EXPECT_FALSE(saves.IsCached(name)) << name;
    ASSERT_FALSE(preload.bar.empty());
    EXPECT_FLOAT_EQ(preload.bar.back(), 0.5f);
    EXPECT_EQ(log.Count(Level::Info, "CACHE :: Saves loaded in "), 1);
}

TEST_F(SavePreloadTest, AtMostThreeParseAtOnceAndTheBarFollowsTheFinishedDocuments) {
    for (const auto& name : GameRecords()) {
        catalogue.Register<GatedSave>(name);
        WriteDocument(name, "{\"v\":7,\"fresh\":false}");
    }
    RecordingPreload preload(injector);
    preload.Execute();

    ASSERT_TRUE(gate.WaitFor(3, 0));
    // Ten frames with all three workers held show that ticking alone neither starts a fourth load
    // nor counts a document as finished.
    for (int i = 0; i < 10; ++i) rt.Tick(kFrame);
    EXPECT_EQ(preload.ActiveLoading(), 3);
    EXPECT_EQ(preload.SavesLoading(), kRecords);

    for (int k = 1; k <= kRecords; ++k) {
        // One permit finishes one document. The held count stays at three until fewer remain: with
        // two left after step k, min(3, 2) workers are at the gate.
        gate.Let(1);
        // The lane that finished takes the next document at once, with no frame between.
        ASSERT_TRUE(gate.WaitFor(std::min(3, kRecords - k), k)) << k;
        // Poll until the finished document is counted and its successor has started.
        for (int frame = 0; frame < 10000 && (preload.SavesLoading() != kRecords - k ||
                                              preload.ActiveLoading() != std::min(3, kRecords - k));
             ++frame) {
            rt.Tick(kFrame);
            std::this_thread::yield();
        }
        ASSERT_EQ(preload.SavesLoading(), kRecords - k);
        // One more frame lets the command report the new count before the last bar value is read.
        rt.Tick(kFrame);
        ASSERT_FALSE(preload.bar.empty());
        // The bar runs from 0.2 to 0.5 in proportion to finished documents: half of them give 0.2
        // + 0.5 * 0.3 = 0.35.
        EXPECT_NEAR(preload.bar.back(), 0.2f + static_cast<float>(k) / kRecords * 0.3f, 1e-6f) << k;
    }
    EXPECT_EQ(gate.MaxInside(), 3);

    RunToRelease(preload);
    EXPECT_FLOAT_EQ(preload.bar.back(), 0.5f);
    for (const auto& name : GameRecords()) {
        // Each permit has been used up, so a reader visiting a GatedSave here would block; the
        // records are expected from the cache.
        auto record = saves.Get<GatedSave>(name);
        ASSERT_TRUE(record) << name;
        EXPECT_EQ(record->value, 7);
        EXPECT_FALSE(record->FreshSave);
    }
}

// Documents do not wait for frames: with the workers let through, every one is read and parsed
// before the next frame, and that frame collects them all.
TEST_F(SavePreloadTest, TheNextDocumentStartsTheMomentOneEndsWithoutWaitingForAFrame) {
    for (const auto& name : GameRecords()) {
        catalogue.Register<GatedSave>(name);
        WriteDocument(name, "{\"v\":7,\"fresh\":false}");
    }
    RecordingPreload preload(injector);
    preload.Execute();
    gate.Let(kRecords);
    ASSERT_TRUE(gate.WaitFor(0, kRecords));
    // Passing the gate is not the end of parsing, so this waits in real time for the workers to
    // finish, deliberately without a tick.
    for (int i = 0; i < 2000 && preload.ActiveLoading() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(preload.ActiveLoading(), 0);
    EXPECT_EQ(preload.SavesLoading(), kRecords) << "the main thread collects them in a frame";
    rt.Tick(kFrame);
    EXPECT_EQ(preload.SavesLoading(), 0);
    for (const auto& name : GameRecords()) EXPECT_TRUE(saves.IsCached(name)) << name;
    RunToRelease(preload);
}

TEST_F(SavePreloadTest, ARecordCachedBeforeThePreloadIsKept) {
    catalogue.Register<ValueSave>("StorageModelSave");
    catalogue.Register<ValueSave>("MapsModelSave");
    WriteDocument("StorageModelSave", "{\"v\":7,\"fresh\":false}");
    WriteDocument("MapsModelSave", "{\"v\":3,\"fresh\":false}");
    WriteDocument("ShopModelSave", "{\"v\":1,\"fresh\":false}");  // nobody registered it

    auto mine = saves.Get<ValueSave>("StorageModelSave");
    // The change exists only in memory while the document still says 7, so a reload by the preload
    // would show up as a lost 42.
    mine->value = 42;
    RecordingPreload preload(injector);
    preload.Execute();
    RunToRelease(preload);

    EXPECT_EQ(saves.Get<ValueSave>("StorageModelSave"), mine);
    EXPECT_EQ(mine->value, 42);
    ASSERT_TRUE(saves.IsCached("MapsModelSave"));
    EXPECT_EQ(saves.Get<ValueSave>("MapsModelSave")->value, 3);
    EXPECT_FALSE(saves.IsCached("ShopModelSave"));
}

TEST_F(SavePreloadTest, AnUnreadableDocumentIsLeftForTheFirstGetToSetAside) {
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    catalogue.Register<ValueSave>("StorageModelSave");
    WriteDocument("StorageModelSave", "{\"v\":7,");
    WriteDocument("ShopModelSave", "{\"v\":");  // unregistered: not read, left as it is
    const fs::path doc = scratch / "QV" / "Saves" / "StorageModelSave.jsf";

    LogCapture log;
    RecordingPreload preload(injector);
    preload.Execute();
    RunToRelease(preload);
    EXPECT_FALSE(saves.IsCached("StorageModelSave"));
    EXPECT_TRUE(fs::exists(doc));
    EXPECT_TRUE(fs::exists(scratch / "QV" / "Saves" / "ShopModelSave.jsf"));
    // The preload skips the broken document silently; the error and the move belong to the Get
    // below, which needs the record.
    EXPECT_EQ(log.Count(Level::Error), 0);

    auto record = saves.Get<ValueSave>("StorageModelSave");
    EXPECT_TRUE(record->FreshSave);
    EXPECT_FALSE(fs::exists(doc));
    // Appending with += adds no separator, so the name is StorageModelSave.jsf.bad in the same
    // folder.
    EXPECT_TRUE(fs::exists(fs::path(doc) += ".bad"));
    EXPECT_EQ(log.Count(Level::Error, "StorageModelSave"), 1);
}

TEST_F(SavePreloadTest, WithoutACatalogueNothingIsPreloadedAndDocumentsStayAsTheyAre) {
    testsupport::ExpectLog(R"(CACHE :: no save record catalogue is bound)");
    // Holds the same services as the fixture's injector except the catalogue. The command must
    // still release itself with nothing to load.
    ValuesInjector bare;
    bare.Add(coroutines);
    bare.Add(files);
    bare.Add(saves);
    WriteDocument("StorageModelSave", "{\"v\":7,\"fresh\":false}");
    RecordingPreload preload(bare);
    preload.Execute();
    RunToRelease(preload);
    EXPECT_FALSE(saves.IsCached("StorageModelSave"));
    EXPECT_EQ(files.GetJsonFile("Saves", "StorageModelSave"), "{\"v\":7,\"fresh\":false}");
}

}  // namespace
}  // namespace campfire
