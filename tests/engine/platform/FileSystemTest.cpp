/*
 * Checks file operations that must survive failures and crashes: atomic writes of one file, writes
 * of several files committed together through a record, moving broken files aside, and folder
 * helpers that report by return value. Most tests compare contents and folder listings before and
 * after in a scratch folder, which also shows leftover temporaries. The crash tests fork a child
 * that writes and is killed, then inspect what it left. For writes made together, the commit has
 * to be completed before temporaries are swept.
 */
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/engine/platform/ScratchFolder.h"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using testsupport::LogCapture;
using testing::ScratchFolder;

// Writes straight to the target without the code under test, so tests can plant any content,
// broken records included.
void WritePlain(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lists one level only and does not enter subfolders. Without temporaries, the result holds just
// the names a reader of the folder cares about.
std::set<std::string> Names(const fs::path& folder, bool includeTemporaries = true) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (includeTemporaries || !FileSystem::IsTemporaryName(name)) names.insert(name);
    }
    return names;
}

TEST(FileSystemTest, AtomicWriteReplacesContentCreatesFoldersAndLeavesNoTemporaries) {
    ScratchFolder dir;
    const fs::path file = dir / "a" / "b" / "Doc.jsf";
    // UTF-16 documents are full of NUL bytes; they must come through untouched.
    const std::string first("\xFF\xFE{\0}\0", 6);
    const std::string second(100000, '\0');

    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, first));
    EXPECT_EQ(FileSystem::ReadWholeFile(file), first);
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, second));
    EXPECT_EQ(FileSystem::ReadWholeFile(file), second);
    // Empty content is valid: the read must give an empty string, which is not the same answer as
    // nullopt for a missing file. Going from 100000 bytes to none also shows that no old bytes
    // remain.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, ""));
    EXPECT_EQ(FileSystem::ReadWholeFile(file), std::string());

    EXPECT_EQ(Names(file.parent_path()), std::set<std::string>{"Doc.jsf"});
}

TEST(FileSystemTest, ReadOfMissingFileIsSilentButOtherFailuresWarn) {
    ScratchFolder dir;
    WritePlain(dir / "plain", "x");
    LogCapture log;

    EXPECT_EQ(FileSystem::ReadWholeFile(dir / "missing.jsf"), std::nullopt);
    // A path below a plain file fails with a different system error than a missing name, but it
    // counts as missing too and logs nothing.
    EXPECT_EQ(FileSystem::ReadWholeFile(dir / "plain" / "below.jsf"), std::nullopt);
    EXPECT_EQ(log.CountAll(), 0);

    EXPECT_EQ(FileSystem::ReadWholeFile(dir.Path()), std::nullopt);  // a folder, not a file
    EXPECT_EQ(log.Count(Level::Warning, dir.Path().string()), 1);

    // Missing, there but unreadable, and read are three different answers; a pipe is never
    // opened for a blocking read.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    using Status = FileSystem::ReadResult::Status;
    EXPECT_EQ(FileSystem::ReadFile(dir / "missing.jsf").status, Status::Missing);
    // Nobody has the pipe open for writing, so a blocking open for reading would hang the test
    // here.
    EXPECT_EQ(FileSystem::ReadFile(dir / "pipe").status, Status::Unreadable);
    EXPECT_EQ(FileSystem::ReadFile(dir.Path()).status, Status::Unreadable);
    const auto plain = FileSystem::ReadFile(dir / "plain");
    EXPECT_EQ(plain.status, Status::Read);
    EXPECT_EQ(plain.bytes, "x");
}

// One way to make a write fail. The lambdas that fill prepare capture nothing, which lets them
// convert to a plain function pointer.
struct FailingWrite {
    const char* name;
    // Prepares the folder and returns the target that cannot be written.
    fs::path (*prepare)(const fs::path& dir);
};

class FileSystemFailingWriteTest : public ::testing::TestWithParam<FailingWrite> {};

TEST_P(FileSystemFailingWriteTest, ReturnsFalseLogsAndLeavesOldStateAndNoTemporaries) {
    // Allowed rather than expected, because one case does not cause the messages of the others.
    testsupport::AllowLog(R"(FILES :: cannot create folder '.*': Not a directory)");
    testsupport::AllowLog(R"(FILES :: cannot read '.*': it is a folder)");
    testsupport::AllowLog(R"(FILES :: cannot write '': not a file path)");
    ScratchFolder dir;
    const fs::path target = GetParam().prepare(dir.Path());
    // Names and bytes are recorded after prepare and before the attempt, so the obstacle itself is
    // part of the state that must stay the same.
    const auto before = Names(dir.Path());
    const auto oldBytes = FileSystem::ReadWholeFile(target);

    LogCapture log;
    EXPECT_FALSE(FileSystem::WriteFileAtomic(target, "new bytes"));
    EXPECT_GE(log.Count(Level::Error, target.string()), 1);
    EXPECT_EQ(FileSystem::ReadWholeFile(target), oldBytes);
    // A temporary left beside the target in the scratch folder would show up as an extra name.
    EXPECT_EQ(Names(dir.Path()), before);
}

// The name field becomes the suffix of the test name, so it must hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileSystemFailingWriteTest,
    ::testing::Values(
        FailingWrite{"ParentIsAFile",
                     [](const fs::path& dir) {
                         // A plain file stands where the parent folder should be, so the folder
                         // cannot be created.
                         WritePlain(dir / "file", "in the way");
                         return dir / "file" / "Doc.jsf";
                     }},
        FailingWrite{"TargetIsAFolder",
                     [](const fs::path& dir) {
                         // The subfolder keeps Doc.jsf from being empty, so even a simple remove
                         // could not clear the way for the new file.
                         fs::create_directories(dir / "Doc.jsf" / "inside");
                         return dir / "Doc.jsf";
                     }},
        FailingWrite{"EmptyPath", [](const fs::path&) { return fs::path(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileSystemTest, WriteIntoReadOnlyFolderFailsAndKeepsOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    ScratchFolder dir;
    const fs::path folder = dir / "locked";
    const fs::path file = folder / "Doc.jsf";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "old"));
    // Names can still be looked up, but none can be added or replaced. The file itself stays
    // writable, so a write that succeeded here would have changed it in place instead of going
    // through a temporary.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    LogCapture log;
    EXPECT_FALSE(FileSystem::WriteFileAtomic(file, "new"));
    EXPECT_GE(log.Count(Level::Error, file.string()), 1);
    // Nothing inside the folder can be deleted without write permission, so it is given back
    // before the scratch folder goes away.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(FileSystem::ReadWholeFile(file), "old");
    EXPECT_EQ(Names(folder), std::set<std::string>{"Doc.jsf"});
}

// A second broken copy must not replace the first, which is often the one worth recovering.
TEST(FileSystemTest, MoveAsideKeepsEarlierCopiesNumberedAndReportsMissingFile) {
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    ScratchFolder dir;
    const fs::path file = dir / "Doc.jsf";
    // The first copy has no number and the next three count from 2. The fifth finds all places
    // taken and lands on .bad.4 again, so "broken 3" is lost while the first three copies stay.
    const char* expected[] = {"Doc.jsf.bad", "Doc.jsf.bad.2", "Doc.jsf.bad.3", "Doc.jsf.bad.4", "Doc.jsf.bad.4"};
    LogCapture log;
    for (int copy = 0; copy < 5; ++copy) {
        WritePlain(file, "broken " + std::to_string(copy));
        const auto aside = FileSystem::MoveAside(file, ".bad");
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->filename(), expected[copy]);
        EXPECT_FALSE(FileSystem::Exists(file));
    }
    EXPECT_EQ(FileSystem::ReadWholeFile(dir / "Doc.jsf.bad"), "broken 0");
    EXPECT_EQ(FileSystem::ReadWholeFile(dir / "Doc.jsf.bad.3"), "broken 2");
    EXPECT_EQ(FileSystem::ReadWholeFile(dir / "Doc.jsf.bad.4"), "broken 4") << "only the newest place is reused";
    EXPECT_EQ(Names(dir.Path()).size(), static_cast<std::size_t>(FileSystem::kAsideCopies));
    EXPECT_EQ(log.Count(Level::Warning, "Doc.jsf.bad.2"), 1);

    // The file has already been moved, so there is nothing left to move: the answer is empty, one
    // error is logged and the earlier copies stay untouched.
    EXPECT_FALSE(FileSystem::MoveAside(file, ".bad"));
    EXPECT_EQ(log.Count(Level::Error, file.string()), 1);
    EXPECT_EQ(FileSystem::ReadWholeFile(dir / "Doc.jsf.bad"), "broken 0");
}

// Two files written together, the writer killed before each rename in turn (and once not at
// all): after the next start finishes what was committed, both hold the old text or both the
// new one, and nothing of the write is left in the folder.
TEST(FileSystemCrashTest, FilesWrittenTogetherAreAllOldOrAllNewWhereverTheWriterIsKilled) {
    constexpr std::string_view kRecord = "commit.rec";
    bool sawOld = false, sawNew = false;
    // Each round kills the child one rename later. At 1 the record is not in place yet, so the old
    // text stays; at 2 the record is there and both files still have to be moved; at 3 one of them
    // is left. At 4 there is no such rename and the child finishes.
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE(killAt);
        ScratchFolder dir;
        ASSERT_TRUE(FileSystem::WriteFileAtomic(dir / "Wallet.jsf", "old wallet"));
        ASSERT_TRUE(FileSystem::WriteFileAtomic(dir / "Stock.jsf", "old stock"));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(30);
            int renames = 0;
            // Set in the child alone, so the parent's own renames during recovery are not counted.
            // SIGKILL cannot be caught, so no cleanup code runs, as in a real crash.
            FileSystem::SetRenameHookForTests([&](const fs::path&, const fs::path&) {
                if (++renames == killAt) ::raise(SIGKILL);
            });
            // The child leaves through _exit, which skips destructors; a normal return would run
            // those of the scratch folder the parent still needs.
            const FileSystem::FileWrite writes[] = {{"Wallet.jsf", "new wallet"}, {"Stock.jsf", "new stock"}};
            ::_exit(FileSystem::WriteFilesAtomic(dir.Path(), writes, kRecord) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // Any other end, such as the alarm or a failed write with exit code 1, stops the test,
        // because the folder would then say nothing about the kill.
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        // Completing comes before sweeping: the new contents are still in temporaries that the
        // record names, and sweeping first would remove them.
        FileSystem::CompleteCommit(dir.Path(), kRecord);
        FileSystem::SweepTemporaries(dir.Path());
        const auto wallet = FileSystem::ReadWholeFile(dir / "Wallet.jsf");
        const auto stock = FileSystem::ReadWholeFile(dir / "Stock.jsf");
        const bool allOld = wallet == "old wallet" && stock == "old stock";
        const bool allNew = wallet == "new wallet" && stock == "new stock";
        EXPECT_TRUE(allOld || allNew) << wallet.value_or("-") << " / " << stock.value_or("-");
        EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"Stock.jsf", "Wallet.jsf"}));
        sawOld |= allOld;
        sawNew |= allNew;
        if (!killed) {
            EXPECT_TRUE(allNew);
            EXPECT_EQ(killAt, 4) << "the record, then each of the two files";
            break;
        }
        // Ends the loop if the writer keeps being killed, which would mean far more renames than
        // the three expected.
        ASSERT_LT(killAt, 10);
    }
    // Both outcomes must occur over the rounds; otherwise the kills did not fall on both sides of
    // the commit point.
    EXPECT_TRUE(sawOld && sawNew);
}

// A commit record is only followed when it is whole and names temporaries in its own folder;
// whose process id it carries does not matter (the caller holds the folder's lock, and a dead
// writer's id is often another process's by then).
TEST(FileSystemTest, ACommitRecordIsFollowedOnlyWhenItIsWholeWhateverProcessIdItCarries) {
    testsupport::ExpectLog(R"(FILES :: the commit record '.*' is not whole)");
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    const std::string own = std::to_string(::getpid());
    // The parent process is certainly alive, so its id plays the part of a dead writer's id that
    // is in use again.
    const std::string parent = std::to_string(::getppid());
    struct Case {
        const char* what;
        std::string record;
        const char* doc;  // what Doc.jsf holds afterwards
        bool recordLeft;
        bool setAside;
    };
    // A whole record has a "commit" line with a process id, one temporary name per line, and a
    // closing "end". Following it renames Doc.jsf.tmp.1.7 to Doc.jsf, which then reads "new". A
    // record that breaks the form changes no document and is moved to commit.rec.bad, so in no
    // case does commit.rec itself remain.
    const Case cases[] = {
        {"whole, by this process", "commit " + own + "\nDoc.jsf.tmp.1.7\nend\n", "new", false, false},
        {"no end line", "commit " + own + "\nDoc.jsf.tmp.1.7\n", "old", false, true},
        {"a path outside", "commit " + own + "\n../Doc.jsf.tmp.1.7\nend\n", "old", false, true},
        {"not a temporary", "commit " + own + "\nDoc.jsf\nend\n", "old", false, true},
        {"by a process id now in use again", "commit " + parent + "\nDoc.jsf.tmp.1.7\nend\n", "new", false, false},
        {"empty", "", "old", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder dir;
        WritePlain(dir / "Doc.jsf", "old");
        WritePlain(dir / "Doc.jsf.tmp.1.7", "new");
        WritePlain(dir / "commit.rec", c.record);
        FileSystem::CompleteCommit(dir.Path(), "commit.rec");
        EXPECT_EQ(FileSystem::ReadWholeFile(dir / "Doc.jsf"), c.doc);
        EXPECT_EQ(FileSystem::Exists(dir / "commit.rec"), c.recordLeft);
        EXPECT_EQ(FileSystem::Exists(dir / "commit.rec.bad"), c.setAside);
        EXPECT_FALSE(FileSystem::Exists(dir / "escaped"));
    }
}

TEST(FileSystemTest, FolderHelpersReportInsteadOfThrowing) {
    testsupport::ExpectLog(R"(FILES :: cannot create folder '.*': Not a directory)");
    ScratchFolder dir;
    WritePlain(dir / "file", "x");
    LogCapture log;

    EXPECT_TRUE(FileSystem::EnsureDirectory(dir / "x" / "y"));
    EXPECT_TRUE(FileSystem::EnsureDirectory(dir / "x" / "y"));  // already there
    EXPECT_TRUE(FileSystem::Exists(dir / "x" / "y"));
    EXPECT_EQ(log.CountAll(), 0);

    // Something is there, but it is not a folder, so the answer is false, unlike the repeated call
    // above.
    EXPECT_FALSE(FileSystem::EnsureDirectory(dir / "file"));
    EXPECT_FALSE(FileSystem::EnsureDirectory(dir / "file" / "sub"));
    EXPECT_EQ(log.Count(Level::Error), 2);

    EXPECT_FALSE(FileSystem::Exists(dir / "file" / "sub"));
    WritePlain(dir / "x" / "y" / "leaf", "z");
    EXPECT_TRUE(FileSystem::RemoveTree(dir / "x"));
    EXPECT_FALSE(FileSystem::Exists(dir / "x"));
    // Removing what is not there counts as success, since the result asked for already holds.
    EXPECT_TRUE(FileSystem::RemoveTree(dir / "never-there"));
}

TEST(FileSystemTest, RecognisesOwnTemporaryNames) {
    struct Case {
        const char* name;
        bool temporary;
    };
    // A temporary is a non-empty name followed by ".tmp.", digits, a dot and digits up to the very
    // end. So ".tmp.1.2" fails for lack of a name, and "a.tmp.1.2b" for the letter after the last
    // number.
    const Case cases[] = {
        {"StorageModelSave.jsf.tmp.123.0", true}, {"a.tmp.1.99", true},
        {"StorageModelSave.jsf", false},          {"StorageModelSave.jsf.bad", false},
        {".tmp.1.2", false},                      {"a.tmp.1.", false},
        {"a.tmp..2", false},                      {"a.tmp.x.2", false},
        {"a.tmp.1.2b", false},                    {"a.tmp", false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileSystem::IsTemporaryName(c.name), c.temporary) << c.name;
}

// Repeats a run of 23 characters from the seed: 'a' gives a to w and 'A' gives A to W, so the two
// versions share no byte and a mix equals neither. As 4096 % 23 is 2, a 4096-byte block that
// landed in the wrong place would show as well.
std::string LongText(char seed, std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(seed + static_cast<char>(i % 23));
    return text;
}

// A writer killed at random moments must leave every file holding one whole version.
TEST(FileSystemCrashTest, KilledWriterLeavesOldOrNewNeverPartial) {
    ScratchFolder dir;
    const std::string oldText = LongText('a', 64 * 1024);
    const std::string newText = LongText('A', 80 * 1024);  // another length, so truncation shows too
    const std::vector<fs::path> files = {dir / "One.jsf", dir / "Two.jsf", dir / "Three.jsf"};
    for (const auto& file : files) ASSERT_TRUE(FileSystem::WriteFileAtomic(file, oldText));

    // The fixed seed repeats the same pauses from run to run, though where the kill lands still
    // depends on scheduling.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<long> pauseMicros(0, 8000);
    constexpr int kRounds = 30;
    for (int round = 0; round < kRounds; ++round) {
        // The child sends one byte through this pipe when it is writing. Both sides close the end
        // they do not use, so if the child dies early the parent's read returns 0 instead of
        // waiting for good.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            ::alarm(30);  // never outlive a parent that failed to kill us
            for (std::uint64_t i = 0;; ++i) {
                // The version changes with each pass, and the round number shifts which comes
                // first: round 0 starts with the old text, round 1 with the new.
                for (const auto& file : files) FileSystem::WriteFileAtomic(file, (i + round) % 2 ? newText : oldText);
                // Reported after the first full pass, so the random pause starts with the writer
                // already busy replacing files.
                if (i == 0) {
                    const char byte = 1;
                    (void)!::write(ready[1], &byte, 1);
                }
            }
        }
        ::close(ready[1]);
        char byte;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // the child is in its write loop now
        ::close(ready[0]);
        const long micros = pauseMicros(rng);
        // At most 8000 * 1000 = 8,000,000 nanoseconds, well below the one second that this field
        // must stay under.
        const timespec pause{0, micros * 1000};
        ::nanosleep(&pause, nullptr);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The write loop has no exit, so another signal here, such as the child's own alarm, means
        // the kill did not end it.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer died on its own";

        for (const auto& file : files) {
            const auto bytes = FileSystem::ReadWholeFile(file);
            ASSERT_TRUE(bytes.has_value()) << file << " vanished in round " << round;
            ASSERT_TRUE(*bytes == oldText || *bytes == newText)
                << file << " holds " << bytes->size() << " bytes of neither version in round " << round;
        }
    }

    // Leftover temporaries never stand in the way of later writes.
    for (const auto& file : files) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "final"));
        EXPECT_EQ(FileSystem::ReadWholeFile(file), "final");
    }
    // No sweep runs in this test, so killed writers may have left temporaries behind; they are
    // filtered out and just the real files are compared.
    EXPECT_EQ(Names(dir.Path(), /*includeTemporaries=*/false),
              (std::set<std::string>{"One.jsf", "Two.jsf", "Three.jsf"}));
}

}  // namespace
}  // namespace engine::platform
