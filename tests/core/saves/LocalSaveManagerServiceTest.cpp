/*
 * Checks how save records move between typed objects in the cache and UTF-16 JSON documents on
 * disk, and what survives when a document, a write or another process gets in the way. One fixture
 * uses the save service directly over a scratch folder; the other builds the contexts inside a
 * runtime, where writes made during a frame are gathered and committed at its end by a writer
 * thread. Results are judged from the bytes on disk, captured log lines and a hook that sees each
 * rename. The hook is global, so a test that sets it must clear it before its captured locals go.
 */
#include "core/saves/LocalSaveManagerService.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/LocalFilesRootContext.h"
#include "core/files/LocalFilesService.h"
#include "core/saves/LocalSaveManagerRootContext.h"
#include "core/saves/SaveComponents.h"
#include "core/saves/SaveRecordCatalogue.h"
#include "core/saves/SaveTriggerComponent.h"
#include "core/settings/GameSettingsModelSave.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/di/Context.h"
#include "engine/di/ProcessRoot.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace campfire {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using engine::platform::FileSystem;
using engine::platform::TextEncoding;
using testsupport::LogCapture;
using engine::platform::testing::ScratchFolder;

// The order of the visits is the order of keys in the document: count first, then the base's
// fresh, as in {"count":2,"fresh":false}.
struct CounterSave : ASaveData {
    int count = 0;
    template <class V>
    void Visit(V& v) {
        v("count", count);
        ASaveData::Visit(v);
    }
};

// Fails whenever it is written.
struct ExplodingSave : ASaveData {
    template <class V>
    void Visit(V& v) {
        // Only the writing instantiation throws, so the record can still be created and cached
        // normally.
        if constexpr (std::is_same_v<V, SaveWriter>) throw std::runtime_error("boom");
        ASaveData::Visit(v);
    }
};

// Builds the expected file bytes: the little-endian byte order mark, then each character followed
// by a zero byte. "{}" becomes FF FE 7B 00 7D 00. This holds for ASCII only, since other
// characters need a different high byte.
std::string Utf16(std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// A file that cannot be read gives an empty string, so comparing with non-empty text also proves
// that the file is there.
std::string ReadBytes(const fs::path& file) { return FileSystem::ReadWholeFile(file).value_or(std::string()); }

// Creates the parent folders first, which tests also use to turn a path into a folder. The
// temporary stream closes at the end of its statement, so the bytes are written out before the
// service looks.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class LocalSaveManagerServiceTest : public ::testing::Test {
protected:
    fs::path Doc(std::string_view name) const { return scratch / "QV" / "Saves" / (std::string(name) + ".jsf"); }

    // Declared in order of dependence: the save service refers to the file service, which works in
    // the scratch folder. Destruction runs the other way round.
    ScratchFolder scratch;
    LocalFilesService files{scratch.Path()};
    LocalSaveManagerService saves{files};
};

TEST_F(LocalSaveManagerServiceTest, GetOnAnEmptyDiskGivesOneFreshCachedRecord) {
    auto first = saves.Get<GameSettingsModelSave>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->FreshSave);
    EXPECT_TRUE(saves.IsCached("GameSettingsModelSave"));
    // The same pointer comes back, so all callers share one live record; loading it has written
    // nothing to disk.
    EXPECT_EQ(saves.Get<GameSettingsModelSave>(), first);
    EXPECT_FALSE(fs::exists(Doc("GameSettingsModelSave")));

    EXPECT_TRUE(saves.Get<CounterSave>());
    EXPECT_TRUE(saves.IsCached("CounterSave"));
    // A name holding another type gives nothing.
    EXPECT_FALSE(saves.Get<CounterSave>("GameSettingsModelSave"));
}

TEST_F(LocalSaveManagerServiceTest, UpdateWritesTheCompactDocumentAsUtf16) {
    auto settings = saves.Get<GameSettingsModelSave>();
    saves.Update<GameSettingsModelSave>();
    // Saving clears the flag on the live object too, not only in the text written.
    EXPECT_FALSE(settings->FreshSave);
    EXPECT_EQ(ReadBytes(Doc("GameSettingsModelSave")),
              Utf16("{\"music_on\":true,\"sounds_on\":true,\"music_vol\":1.0,\"sounds_vol\":1.0,\"fresh\":false}"));

    // A new process reads it back as a record that needs no seeding.
    LocalFilesService otherFiles(scratch.Path());
    // A separate service has an empty cache, so this Get has to parse the document just written.
    LocalSaveManagerService other(otherFiles);
    auto back = other.Get<GameSettingsModelSave>();
    EXPECT_FALSE(back->FreshSave);
    EXPECT_TRUE(back->IsMusicEnable);
}

TEST_F(LocalSaveManagerServiceTest, DocumentValuesAndMissingFreshKey) {
    // Keys left out keep the member defaults, so the sounds volume stays at 1 while music takes
    // 0.25, a value a float holds exactly.
    WriteBytes(Doc("GameSettingsModelSave"), Utf16("{\"music_on\":false,\"music_vol\":0.25,\"fresh\":false}"));
    WriteBytes(Doc("CounterSave"), Utf16("{\"count\":4}"));
    auto settings = saves.Get<GameSettingsModelSave>();
    EXPECT_FALSE(settings->IsMusicEnable);
    EXPECT_EQ(settings->MusicVolume, 0.25f);
    EXPECT_EQ(settings->SoundsVolume, 1.f);
    EXPECT_FALSE(settings->FreshSave);
    auto counter = saves.Get<CounterSave>();
    EXPECT_EQ(counter->count, 4);
    // Without a fresh key the record still counts as fresh, even though its count came from disk.
    EXPECT_TRUE(counter->FreshSave);
}

TEST_F(LocalSaveManagerServiceTest, UpdateOfANameNeverLoadedOnlyLoadsIt) {
    WriteBytes(Doc("CounterSave"), Utf16("{\"count\":4,\"fresh\":false}"));
    // Nobody has changed a record that was not loaded, so Update loads it and stops there. Writing
    // would create a document of defaults for the settings.
    saves.Update<GameSettingsModelSave>();
    saves.Update<CounterSave>();
    EXPECT_FALSE(fs::exists(Doc("GameSettingsModelSave")));
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":4,\"fresh\":false}"));
    ASSERT_TRUE(saves.IsCached("GameSettingsModelSave"));
    EXPECT_TRUE(saves.Get<GameSettingsModelSave>()->FreshSave);
    EXPECT_EQ(saves.Get<CounterSave>()->count, 4);
}

TEST_F(LocalSaveManagerServiceTest, PutToCacheKeepsTheFirstRecordAndIgnoresNothing) {
    auto first = std::make_shared<CounterSave>();
    auto second = std::make_shared<CounterSave>();
    // The first record under a name wins. Code that already holds it would otherwise keep editing
    // an object the cache no longer saves.
    saves.PutToCache("CounterSave", first);
    saves.PutToCache("CounterSave", second);
    EXPECT_EQ(saves.Get<CounterSave>(), first);

    // A null record is ignored and does not mark the name as cached, so a later Get can still load
    // it.
    saves.PutToCache("Other", std::shared_ptr<CounterSave>());
    EXPECT_FALSE(saves.IsCached("Other"));
}

TEST_F(LocalSaveManagerServiceTest, BlockedSavesSerialiseButWriteNothing) {
    WriteBytes(Doc("CounterSave"), Utf16("{\"count\":1}"));
    auto counter = saves.Get<CounterSave>();
    ASSERT_TRUE(counter->FreshSave);
    counter->count = 2;
    saves.BlockSaves();
    EXPECT_TRUE(saves.IsSaveBlocked());
    // Blocking stops the disk write, not the serialising: the fresh flag is cleared below while
    // the document keeps count 1.
    saves.Update<CounterSave>();
    saves.UpdateAllLoadedSaves();
    EXPECT_FALSE(counter->FreshSave);
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":1}"));

    // Lifting the block does not flush what was held back; the new count reaches disk only with
    // the next Update.
    saves.UnblockSaves();
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":1}"));
    saves.Update<CounterSave>();
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":2,\"fresh\":false}"));
}

TEST_F(LocalSaveManagerServiceTest, UnreadableDocumentIsSetAsideBeforeAFreshRecordReplacesIt) {
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    // Cut off in the middle of a key, so the text cannot be parsed.
    const std::string broken = Utf16("{\"count\":5,\"fres");
    WriteBytes(Doc("CounterSave"), broken);
    // Gives UpdateAllLoadedSaves a record to write, while CounterSave stays unloaded.
    saves.Get<GameSettingsModelSave>();

    LogCapture log;
    // Writes of other records and an Update of the unloaded name leave the document alone.
    saves.UpdateAllLoadedSaves();
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), broken);
    // Update of an unloaded name goes through loading, and that is what finds the broken text,
    // reports it and moves the document to .bad.
    saves.Update<CounterSave>();
    EXPECT_EQ(log.Count(Level::Error, "CounterSave"), 1);
    EXPECT_FALSE(fs::exists(Doc("CounterSave")));
    EXPECT_EQ(ReadBytes(fs::path(Doc("CounterSave")) += ".bad"), broken);

    // Served from the cache filled by that Update, so the error is not logged a second time.
    auto counter = saves.Get<CounterSave>();
    EXPECT_TRUE(counter->FreshSave);
    EXPECT_EQ(counter->count, 0);
    counter->count = 1;
    saves.Update<CounterSave>();
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":1,\"fresh\":false}"));
    EXPECT_EQ(ReadBytes(fs::path(Doc("CounterSave")) += ".bad"), broken);
    EXPECT_EQ(log.Count(Level::Error, "CounterSave"), 1);

    // Broken again later: the first copy stays, the second is kept beside it.
    const std::string brokenAgain = Utf16("{\"count\":");
    WriteBytes(Doc("CounterSave"), brokenAgain);
    // The first service has CounterSave cached and would not read the document again, so a new one
    // is needed to meet the second broken text.
    LocalFilesService laterFiles(scratch.Path());
    LocalSaveManagerService later(laterFiles);
    EXPECT_TRUE(later.Get<CounterSave>()->FreshSave);
    EXPECT_EQ(log.Count(Level::Error, "it is kept as CounterSave.jsf.bad.2"), 1);
    EXPECT_EQ(ReadBytes(fs::path(Doc("CounterSave")) += ".bad"), broken);
    // With .bad taken, the next free name is .bad.2; neither broken copy replaces the other.
    EXPECT_EQ(ReadBytes(fs::path(Doc("CounterSave")) += ".bad.2"), brokenAgain);
}

// A document whose member has the wrong type, or that is there but cannot be read at all, is
// treated as unreadable text is: kept aside, then a fresh record.
TEST_F(LocalSaveManagerServiceTest, DocumentsThatAreNotTheRecordAreKeptAsideToo) {
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    testsupport::ExpectLog(R"(FILES :: cannot read '.*': it is not a regular file)");
    testsupport::ExpectLog(R"(FILES :: cannot read '.*': it is a folder)");
    // Each case puts something unusable in the document's place. The lambdas capture nothing, so
    // they convert to plain function pointers.
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& doc);
    };
    const Case cases[] = {
        {"a wrong-typed member", [](const fs::path& doc) { WriteBytes(doc, Utf16("{\"count\":5,\"fresh\":\"no\"}")); }},
        {"an object for a number", [](const fs::path& doc) { WriteBytes(doc, Utf16("{\"count\":{\"n\":5}}")); }},
        {"a pipe", [](const fs::path& doc) {
             fs::create_directories(doc.parent_path());
             // Opening a pipe for reading normally waits for a writer, and there is none, so
             // loading has to notice the file type instead of blocking on it.
             ASSERT_EQ(::mkfifo(doc.c_str(), 0600), 0);
         }},
        {"a folder", [](const fs::path& doc) { fs::create_directories(doc); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder per case keeps the .bad copies of one case from taking the names of the next.
        ScratchFolder folder;
        LocalFilesService caseFiles{folder.Path()};
        LocalSaveManagerService caseSaves{caseFiles};
        const fs::path doc = folder / "QV" / "Saves" / "CounterSave.jsf";
        c.prepare(doc);
        // Reads the type without opening the file or following a link, which works for the pipe
        // and the folder too.
        const auto type = fs::symlink_status(doc).type();

        LogCapture log;
        auto counter = caseSaves.Get<CounterSave>();
        EXPECT_TRUE(counter->FreshSave);
        EXPECT_EQ(counter->count, 0);
        EXPECT_EQ(log.Count(Level::Error, "CounterSave cannot be read"), 1);
        // An equal type shows that the entry itself was renamed: a pipe is still a pipe, a folder
        // still a folder.
        EXPECT_EQ(fs::symlink_status(fs::path(doc) += ".bad").type(), type) << "the document itself is kept aside";
        counter->count = 2;
        // Once the bad entry is out of the way the name is free again, and the record saves as
        // usual.
        caseSaves.Update<CounterSave>();
        EXPECT_EQ(ReadBytes(doc), Utf16("{\"count\":2,\"fresh\":false}"));
    }
}

// When the unreadable document cannot even be moved aside, this run must not write over it.
TEST_F(LocalSaveManagerServiceTest, AnUnreadableDocumentThatCannotBeMovedAsideIsNeverWritten) {
    testsupport::ExpectLog(R"(FILES :: cannot read '.*': it is a folder)");
    testsupport::ExpectLog(R"(FILES :: cannot move aside '.*': Directory not empty)");
    fs::create_directories(Doc("CounterSave"));
    // The file inside makes the folder non-empty and serves later as proof that its content was
    // not touched.
    WriteBytes(Doc("CounterSave") / "inside", "x");
    // Every place it could go is taken, the last by a full folder.
    WriteBytes(fs::path(Doc("CounterSave")) += ".bad", "older");
    WriteBytes(fs::path(Doc("CounterSave")) += ".bad.2", "older");
    WriteBytes(fs::path(Doc("CounterSave")) += ".bad.3", "older");
    // Writing a file below .bad.4 makes that name a non-empty folder. A rename onto it fails with
    // "Directory not empty", the message expected above.
    WriteBytes(fs::path(Doc("CounterSave")) += ".bad.4/older", "y");
    LogCapture log;
    auto counter = saves.Get<CounterSave>();
    EXPECT_TRUE(counter->FreshSave);
    // The mark applies to this one name, unlike BlockSaves. Get still returns a usable record, but
    // neither Update nor UpdateAllLoadedSaves may touch the document.
    EXPECT_TRUE(saves.IsKeptFromWriting("CounterSave"));
    EXPECT_EQ(log.Count(Level::Error, "not written in this run"), 1);
    counter->count = 3;
    saves.Update<CounterSave>();
    saves.UpdateAllLoadedSaves();
    EXPECT_TRUE(fs::is_directory(Doc("CounterSave")));
    EXPECT_EQ(ReadBytes(Doc("CounterSave") / "inside"), "x");
}

// The folder's lock tells that no other writer runs, so every temporary left there goes,
// whatever process id it carries: a dead one, one in use again by another process, even this
// process's own (a killed writer's id reused). Only while another service of this process
// shares the folder are this process's own kept.
TEST_F(LocalSaveManagerServiceTest, StartingSweepsEveryTemporaryWhateverProcessIdItCarries) {
    // The suffix of a temporary carries a process id and a number. The three names cover an id
    // marked as dead, the parent's, which is in use, and this process's own.
    const fs::path dead = fs::path(Doc("CounterSave")) += ".tmp.999999999.4";
    const fs::path reused = fs::path(Doc("CounterSave")) += ".tmp." + std::to_string(::getppid()) + ".3";
    const fs::path mine = fs::path(Doc("CounterSave")) += ".tmp." + std::to_string(::getpid()) + ".5";
    WriteBytes(Doc("CounterSave"), Utf16("{\"count\":4}"));
    {
        WriteBytes(mine, "in flight");
        WriteBytes(dead, "half");
        // This second file service shares the folder with the fixture's. A temporary with this
        // process's id could belong to either, so the sweep leaves it and removes just the dead
        // one.
        LocalFilesService sharing{scratch.Path()};
        LocalSaveManagerService alongside{sharing};
        EXPECT_FALSE(fs::exists(dead));
        EXPECT_TRUE(fs::exists(mine)) << "the fixture's service shares the folder in this process";
    }
    WriteBytes(dead, "half");
    WriteBytes(reused, "half");
    // The sharing service is gone, so the new manager over the fixture's own file service sweeps
    // all three, including the one with this process's id.
    LocalSaveManagerService starting{files};
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(reused));
    EXPECT_FALSE(fs::exists(mine));
    // The sweep takes temporaries only; the document beside them still loads.
    EXPECT_EQ(starting.Get<CounterSave>()->count, 4);
}

// A second copy of the game on the same folder (another process holding its lock) says so,
// reads, and writes nothing: not a record, not the first copy's unfinished commit, not its
// temporaries. Once the first copy is gone, the next start finishes that commit.
TEST(LocalSaveManagerLockTest, ASecondCopyOnTheSameFolderSaysSoAndWritesNothing) {
    testsupport::ExpectLog(R"(SAVES :: another copy of the game is playing on the saves in '.*'; this copy reads them but writes none.*)");
    ScratchFolder scratch;
    const fs::path saves = scratch / "QV" / "Saves";
    WriteBytes(saves / "CounterSave.jsf", Utf16("{\"count\":1,\"fresh\":false}"));
    // The state left by a commit cut short: the document has count 1, a temporary has count 2, and
    // the record names the temporary that was still to be moved into place.
    WriteBytes(saves / "CounterSave.jsf.tmp.1.7", Utf16("{\"count\":2,\"fresh\":false}"));
    WriteBytes(saves / "commit.rec", "commit 1\nCounterSave.jsf.tmp.1.7\nend\n");
    // The first copy: a lock of its own on the folder, as another process holds it.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    // The child uses plain system calls and _exit, so no test framework cleanup runs twice. Its
    // alarm ends it after 30 seconds if the parent never does.
    if (first == 0) {
        ::alarm(30);
        const int fd = ::open(saves.c_str(), O_RDONLY | O_DIRECTORY);
        // LOCK_NB makes a taken lock fail at once, so the child can report 'n' instead of waiting
        // without a word.
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const char said = locked ? 'y' : 'n';
        if (::write(pipeFds[1], &said, 1) != 1) ::_exit(2);
        ::pause();
        ::_exit(0);
    }
    char said = 0;
    // Blocks until the child has tried for the lock. Starting the second service earlier could let
    // it take the lock itself.
    ASSERT_EQ(::read(pipeFds[0], &said, 1), 1);
    ASSERT_EQ(said, 'y');
    {
        LocalFilesService files{scratch.Path()};
        LogCapture log;
        LocalSaveManagerService second{files};
        EXPECT_TRUE(second.AreWritesRefused());
        EXPECT_EQ(log.Count(Level::Warning, "another copy of the game is playing on the saves"), 1);
        EXPECT_TRUE(fs::exists(saves / "commit.rec")) << "the first copy's commit is its own to finish";
        EXPECT_TRUE(fs::exists(saves / "CounterSave.jsf.tmp.1.7"));
        auto counter = second.Get<CounterSave>();
        // The count is 1, not 2: the second copy reads the document as it stands and does not
        // apply the pending commit.
        EXPECT_EQ(counter->count, 1);
        counter->count = 5;
        // Neither way of saving reaches the disk, though the record in memory now says 5.
        second.Update<CounterSave>();
        second.UpdateAllLoadedSaves();
        EXPECT_EQ(ReadBytes(saves / "CounterSave.jsf"), Utf16("{\"count\":1,\"fresh\":false}"));
    }
    ::kill(first, SIGKILL);
    int status = 0;
    // The lock goes when the child's descriptor is closed at its death. Waiting for the child
    // makes sure of that before the next service starts.
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);

    LocalFilesService files{scratch.Path()};
    // This start gets the lock and finishes the commit: the temporary replaces the document, so
    // the count becomes 2, and the record is removed.
    LocalSaveManagerService next{files};
    EXPECT_FALSE(next.AreWritesRefused());
    EXPECT_FALSE(fs::exists(saves / "commit.rec"));
    EXPECT_EQ(next.Get<CounterSave>()->count, 2) << "the interrupted commit is finished";
}

TEST_F(LocalSaveManagerServiceTest, BlankDocumentGivesAFreshRecordWithoutComplaint) {
    // Only white space after the byte order mark. It counts as no data rather than as broken text,
    // so nothing is logged or moved.
    WriteBytes(Doc("CounterSave"), Utf16("  \n"));
    LogCapture log;
    EXPECT_TRUE(saves.Get<CounterSave>()->FreshSave);
    EXPECT_EQ(log.Count(Level::Error), 0);
    EXPECT_TRUE(fs::exists(Doc("CounterSave")));
}

TEST_F(LocalSaveManagerServiceTest, ARecordThatFailsToSerialiseDoesNotStopTheOthers) {
    saves.Get<GameSettingsModelSave>();
    saves.Get<ExplodingSave>();
    saves.Get<CounterSave>();
    LogCapture log;
    // The failing record was loaded between the other two. Its exception is caught and logged for
    // it alone, so the record after it is still written.
    saves.UpdateAllLoadedSaves();
    EXPECT_TRUE(fs::exists(Doc("GameSettingsModelSave")));
    EXPECT_FALSE(fs::exists(Doc("ExplodingSave")));
    EXPECT_TRUE(fs::exists(Doc("CounterSave")));
    EXPECT_EQ(log.Count(Level::Error, "ExplodingSave"), 1);

    // A single Update swallows the exception in the same way, and each failed attempt logs its own
    // error.
    EXPECT_NO_THROW(saves.Update<ExplodingSave>());
    EXPECT_EQ(log.Count(Level::Error, "ExplodingSave"), 2);
}

TEST_F(LocalSaveManagerServiceTest, ClearAllSavesForgetsRecordsAndDocuments) {
    saves.Get<CounterSave>()->count = 3;
    saves.Update<CounterSave>();
    // Clears both sides, the cache and the whole folder. If either stayed, the next Get would
    // bring back count 3.
    saves.ClearAllSaves();
    EXPECT_FALSE(saves.IsCached("CounterSave"));
    EXPECT_FALSE(fs::exists(scratch / "QV" / "Saves"));
    auto again = saves.Get<CounterSave>();
    EXPECT_TRUE(again->FreshSave);
    EXPECT_EQ(again->count, 0);
}

// The record's class name is its document name; the preload goes by slot, then by
// registration, records without a slot last; a name registered again keeps one place, and
// two names on one slot are reported as the wiring fault they are.
TEST(SaveRecordCatalogueTest, OrdersThePreloadBySlotAndFindsRegisteredTypes) {
    SaveRecordCatalogue catalogue;
    LogCapture log;
    catalogue.Register<CounterSave>();
    catalogue.Register<GameSettingsModelSave>(2);
    // One type may serve several documents, each under its own name and slot.
    catalogue.Register<CounterSave>("StorageModelSave", 20);
    catalogue.Register<CounterSave>("CraftUpgradesModelSave", 0);
    catalogue.Register<CounterSave>("LateModelSave");
    // The sixth call repeats a name, so the count stays at five. Order is slots 0, 2 and 20, then
    // the two without a slot as they were registered.
    catalogue.Register<GameSettingsModelSave>(2);
    EXPECT_EQ(catalogue.PreloadOrder(), (std::vector<std::string>{"CraftUpgradesModelSave", "GameSettingsModelSave",
                                                                  "StorageModelSave", "CounterSave", "LateModelSave"}));
    EXPECT_EQ(catalogue.Count(), 5u);
    ASSERT_TRUE(catalogue.Find("GameSettingsModelSave"));
    EXPECT_EQ(catalogue.Find("GameSettingsModelSave")->name, "GameSettingsModelSave");
    // There is one codec object per type, so comparing addresses shows which type a name was
    // registered with.
    EXPECT_EQ(catalogue.Find("StorageModelSave"), &SaveCodec::Of<CounterSave>());
    EXPECT_FALSE(catalogue.Find("ShopModelSave"));
    EXPECT_EQ(log.Count(Level::Error, "preload slot"), 0);

    // Slot 20 already belongs to StorageModelSave. The error names both records, so the clash can
    // be found in the wiring.
    catalogue.Register<CounterSave>("ShopModelSave", 20);
    EXPECT_EQ(log.Count(Level::Error, "StorageModelSave and ShopModelSave both take preload slot 20"), 1);
}

// The module contexts, as the system objects create them, and the trigger on a view below them.
class DataFolderContext : public engine::di::Context {
public:
    DataFolderContext(engine::di::ProcessRoot& root, engine::SceneObject& object, engine::platform::DataFolder& folder)
        : Context(root, object), _folder(folder) {}

protected:
    // Offers the fixture's folder to the other contexts. It is bound by reference, so the folder
    // must outlive this context.
    void MapBindings() override { Bind<engine::platform::DataFolder>().CrossContext().ToValue(_folder); }

private:
    engine::platform::DataFolder& _folder;
};

class SaveModulesTest : public ::testing::Test {
protected:
    SaveModulesTest() {
        // The data folder is bound before the file and save contexts are created, so they can
        // resolve it.
        data.Map();
        rt.Scenes().CreateObject("Files").AddComponent<LocalFilesRootContext>();
        rt.Scenes().CreateObject("Saves").AddComponent<LocalSaveManagerRootContext>();
        rt.Scenes().CreateObject("Trigger").AddComponent<SaveTriggerComponent>();
        // One frame runs before the test body, so the new components have been through a tick.
        rt.Tick(16667);
    }
    fs::path Doc(std::string_view name) const { return scratch / "QV" / "Saves" / (std::string(name) + ".jsf"); }

    ScratchFolder scratch;
    engine::Runtime rt{engine::RuntimeOptions{.contentRoot = scratch.Path(), .seed = 1, .workerThreads = 1}};
    engine::platform::DataFolder folder{scratch.Path()};
    // Needs both the runtime and the folder, so it is declared after them and destroyed before
    // them.
    DataFolderContext data{rt.Injection(), rt.Scenes().CreateObject("Data"), folder};
};

TEST_F(SaveModulesTest, ContextsShareTheServicesWithEveryone) {
    auto& saves = rt.Injection().Get<LocalSaveManagerService>();
    EXPECT_EQ(&saves, rt.Injection().TryGet<LocalSaveManagerService>());
    EXPECT_TRUE(rt.Injection().TryGet<SaveRecordCatalogue>());
    // The file service places its own subfolder below the bound data folder, so the path shows
    // that the binding above was the one used.
    EXPECT_EQ(rt.Injection().Get<LocalFilesService>().LOCAL_PATH(), scratch / "QV");

    engine::ComponentRegistry registry;
    RegisterSaveComponents(registry);
    for (const char* name : {"SaveTriggerComponent", "LocalFilesRootContext", "LocalSaveManagerRootContext"})
        EXPECT_TRUE(registry.Has(name)) << name;
}

// Focus loss, pause and quit write every record whose text changed, all of them as one commit
// (the record first, then each document); what did not change since is not written again.
TEST_F(SaveModulesTest, FocusLossPauseAndQuitWriteTheChangedRecordsAsOneCommit) {
    auto& saves = rt.Injection().Get<LocalSaveManagerService>();
    saves.Get<GameSettingsModelSave>()->MusicVolume = 0.5f;
    auto counter = saves.Get<CounterSave>();
    counter->count = 9;
    std::vector<std::string> renamed;
    // Records the target of each rename. As a document appears under its final name by a rename,
    // this list shows what was written and in which order.
    FileSystem::SetRenameHookForTests([&](const fs::path&, const fs::path& to) { renamed.push_back(to.filename().string()); });

    // Gaining focus and resuming are not moments to save; only their opposites are.
    rt.SendFocus(true);
    rt.SendPause(false);
    EXPECT_FALSE(fs::exists(Doc("GameSettingsModelSave")));

    rt.SendFocus(false);
    // With two documents changed, the commit record lands first, so an interruption after it can
    // be finished at the next start. The documents follow in the order they were loaded.
    EXPECT_EQ(renamed, (std::vector<std::string>{"commit.rec", "GameSettingsModelSave.jsf", "CounterSave.jsf"}));
    const std::string settings = ReadBytes(Doc("GameSettingsModelSave"));
    const std::string written = ReadBytes(Doc("CounterSave"));
    EXPECT_EQ(written, Utf16("{\"count\":9,\"fresh\":false}"));
    EXPECT_FALSE(fs::exists(scratch / "QV" / "Saves" / "commit.rec"));

    renamed.clear();
    rt.SendPause(true);
    EXPECT_TRUE(renamed.empty()) << "nothing changed since the focus loss";
    EXPECT_EQ(ReadBytes(Doc("GameSettingsModelSave")), settings);
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), written);

    counter->count = 10;
    rt.SendQuit();
    FileSystem::SetRenameHookForTests(nullptr);
    // A single rename replaces its document whole, so there is no group to protect. The settings
    // did not change and are left out.
    EXPECT_EQ(renamed, (std::vector<std::string>{"CounterSave.jsf"})) << "one changed document needs no record";
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":10,\"fresh\":false}"));
    EXPECT_EQ(ReadBytes(Doc("GameSettingsModelSave")), settings);
}

// A write that failed is tried again at the next save even when the text is the same.
TEST_F(LocalSaveManagerServiceTest, AFailedWriteIsTriedAgainWithTheSameText) {
    testsupport::ExpectLog(R"(FILES :: cannot replace '.*')");
    testsupport::ExpectLog(R"(FILES :: '.*' was not saved; the previous copy on disk is kept)");
    auto counter = saves.Get<CounterSave>();
    counter->count = 1;
    saves.Update<CounterSave>();
    counter->count = 2;
    // A folder in the document's place makes its rename fail.
    fs::remove(Doc("CounterSave"));
    // A non-empty folder under the document's name cannot be replaced by renaming a file onto it.
    fs::create_directories(Doc("CounterSave") / "in the way");
    saves.Update<CounterSave>();
    fs::remove_all(Doc("CounterSave"));
    // The text is the same as in the failed attempt. It is written because only text that reached
    // the disk counts as already saved.
    saves.Update<CounterSave>();
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":2,\"fresh\":false}"));
    // The same text again is not written again.
    std::vector<std::string> renamed;
    FileSystem::SetRenameHookForTests([&](const fs::path&, const fs::path& to) { renamed.push_back(to.filename().string()); });
    saves.Update<CounterSave>();
    saves.UpdateAllLoadedSaves();
    FileSystem::SetRenameHookForTests(nullptr);
    // The last write succeeded with this text, so both calls find nothing to do.
    EXPECT_TRUE(renamed.empty());
}

// Records written during one frame reach the disk together at its end, in one commit that
// leaves nothing behind (a record written twice is written once, as it is last); outside a frame
// a write goes to disk at once.
TEST_F(SaveModulesTest, RecordsWrittenInOneFrameReachTheDiskTogetherAtItsEnd) {
    auto& saves = rt.Injection().Get<LocalSaveManagerService>();
    saves.Get<GameSettingsModelSave>()->MusicVolume = 0.5f;
    auto counter = saves.Get<CounterSave>();
    std::vector<std::string> renamed;
    FileSystem::SetRenameHookForTests([&](const fs::path&, const fs::path& to) { renamed.push_back(to.filename().string()); });
    // Starts as true so that the check below also fails if the routine never runs.
    bool onDiskDuringTheFrame = true;
    rt.Routines().Start([&]() -> engine::Routine {
        // Moves the updates into a tick; made directly from the test body, they would go to disk
        // at once.
        co_await engine::NextFrame{};
        counter->count = 1;
        saves.Update<CounterSave>();
        saves.Update<GameSettingsModelSave>();
        counter->count = 2;
        saves.Update<CounterSave>();
        onDiskDuringTheFrame = fs::exists(Doc("CounterSave")) || fs::exists(Doc("GameSettingsModelSave"));
    });
    rt.Tick(16667);
    rt.Tick(16667);
    // The commit happens on the writer thread, so the test waits before it reads the list of
    // renames or the files.
    rt.Injection().Get<LocalFilesService>().WaitForWrites();
    FileSystem::SetRenameHookForTests(nullptr);
    EXPECT_FALSE(onDiskDuringTheFrame);
    // CounterSave comes first because it was updated first, although the settings were loaded
    // earlier. Its second update replaced the waiting text instead of adding an entry.
    EXPECT_EQ(renamed, (std::vector<std::string>{"commit.rec", "CounterSave.jsf", "GameSettingsModelSave.jsf"}));
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":2,\"fresh\":false}"));
    EXPECT_EQ(ReadBytes(Doc("GameSettingsModelSave")),
              Utf16("{\"music_on\":true,\"sounds_on\":true,\"music_vol\":0.5,\"sounds_vol\":1.0,\"fresh\":false}"));
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(scratch / "QV" / "Saves")) names.insert(e.path().filename().string());
    // Neither the commit record nor a temporary remains beside the two documents.
    EXPECT_EQ(names, (std::set<std::string>{"CounterSave.jsf", "GameSettingsModelSave.jsf"}));

    counter->count = 3;
    saves.Update<CounterSave>();
    // Outside a tick the document can be read straight after Update, with no wait for the writer.
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":3,\"fresh\":false}"));
}

// The frame's commit goes to the writer thread: the frame ends while the disk is still held,
// the cache answers with the new text at once, and a pause waits until the disk has it.
TEST_F(SaveModulesTest, AFrameEndsWithoutWaitingForTheDiskAndAPauseWaitsForIt) {
    auto& saves = rt.Injection().Get<LocalSaveManagerService>();
    auto counter = saves.Get<CounterSave>();
    std::mutex m;
    std::condition_variable changed;
    bool held = false;
    bool released = false;
    // Holds the thread doing the commit at its first rename, which stands in for a slow disk.
    FileSystem::SetRenameHookForTests([&](const fs::path&, const fs::path&) {
        std::unique_lock lock(m);
        held = true;
        changed.notify_all();
        // Bounded, so a commit made on the frame's own thread fails the test instead of hanging it.
        changed.wait_for(lock, std::chrono::seconds(5), [&] { return released; });
    });
    rt.Routines().Start([&]() -> engine::Routine {
        co_await engine::NextFrame{};
        counter->count = 4;
        saves.Update<CounterSave>();
    });
    rt.Tick(16667);
    // Both ticks must return while the hook is still holding the rename.
    rt.Tick(16667);
    {
        std::unique_lock lock(m);
        // Waits until the writer has really reached the rename; without this the check that no
        // document exists could pass merely because nothing had started.
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return held; }));
        EXPECT_FALSE(fs::exists(Doc("CounterSave"))) << "the frame waited for the disk";
        // Set under the mutex, so the hook cannot miss the change between testing the flag and
        // going to sleep.
        released = true;
    }
    changed.notify_all();
    // Answered with the new text, whether or not the released rename has finished yet.
    EXPECT_EQ(saves.GetLocalSave("CounterSave"), "{\"count\":4,\"fresh\":false}");

    counter->count = 5;
    // The flag stays set, so later renames are not held. No wait follows, because the pause itself
    // must return only once count 5 is on disk.
    rt.SendPause(true);
    FileSystem::SetRenameHookForTests(nullptr);
    EXPECT_EQ(ReadBytes(Doc("CounterSave")), Utf16("{\"count\":5,\"fresh\":false}"));
}

// Groups handed to the writer land in order, merged when they queue up, before any later call
// that touches the folder; the service's end finishes them.
TEST(LocalFilesWriterTest, LaterGroupsLandInOrderBeforeTheCallsThatFollowThem) {
    ScratchFolder scratch;
    const auto doc = [&](std::string_view name) { return scratch.Path() / "QV" / "Saves" / (std::string(name) + ".jsf"); };
    {
        LocalFilesService files(scratch.Path());
        files.SaveJsonFilesLater("Saves", {{"Wallet", "{\"coins\":1}"}, {"Stock", "{\"wood\":1}"}});
        files.SaveJsonFilesLater("Saves", {{"Wallet", "{\"coins\":2}"}});
        // Reading gives the text of the later group, even if the writer has not reached it.
        EXPECT_EQ(files.GetJsonFile("Saves", "Wallet"), "{\"coins\":2}");
        // A direct write waits for its turn behind the queued groups. If it overtook them, the
        // older coins value of 2 would land last.
        files.SaveJsonFile("Saves", "Wallet", "{\"coins\":3}");
        EXPECT_EQ(ReadBytes(doc("Wallet")), Utf16("{\"coins\":3}"));
        EXPECT_EQ(ReadBytes(doc("Stock")), Utf16("{\"wood\":1}"));

        files.SaveJsonFilesLater("Saves", {{"Stock", "{\"wood\":2}"}});
        // The queued group has to be dealt with before the folder goes, or the writer would create
        // it again afterwards.
        files.DeleteFolder("Saves");
        EXPECT_FALSE(fs::exists(scratch.Path() / "QV" / "Saves")) << "a queued group came back after the delete";

        // Nothing waits for this group before the scope closes, so the checks below depend on the
        // service's destructor finishing it.
        files.SaveJsonFilesLater("Saves", {{"Stock", "{\"wood\":3}"}, {"Wallet", "{\"coins\":4}"}});
    }
    EXPECT_EQ(ReadBytes(doc("Stock")), Utf16("{\"wood\":3}"));
    EXPECT_EQ(ReadBytes(doc("Wallet")), Utf16("{\"coins\":4}"));
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(scratch.Path() / "QV" / "Saves")) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Stock.jsf", "Wallet.jsf"}));
}

}  // namespace
}  // namespace campfire
