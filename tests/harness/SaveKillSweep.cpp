/*
 * Checks that a change to the saves survives a kill at any of its file renames. A seeded data
 * folder is copied for each trial, a forked child boots on the copy, makes the change and kills
 * itself at the chosen rename, and the parent boots on what is left. The state found is counted as
 * before, after or mixed, against two references taken first: the untouched seed and a change that
 * ran through.
 */
#include "tests/harness/SaveKillSweep.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <utility>

#include "core/files/LocalFilesService.h"
#include "engine/platform/FileSystem.h"

namespace campfire::testing {
namespace {

namespace fs = std::filesystem;
using engine::platform::FileSystem;

// Only the seeding boot passes prepared data; the later boots start from what their folder holds.
std::unique_ptr<TestGame> BootOn(const SaveKillSweep& sweep, const fs::path& data, std::vector<std::string> prepared = {}) {
    TestGame::Options options;
    options.dataDir = data;
    options.preparedData = std::move(prepared);
    return sweep.onTheIsland ? TestGame::BootOnTheIsland(std::move(options)) : TestGame::Boot(std::move(options), 10.0);
}

// The killed copy: exits 0 when the change ran to its end without a kill, 3 and up otherwise.
[[noreturn]] void RunChild(const SaveKillSweep& sweep, const fs::path& data, int killAt) {
    ::alarm(120);
    auto game = BootOn(sweep, data);
    if (!game->StartSequenceFinished()) ::_exit(3);
    game->Advance(1.0);  // whatever the start writes is on disk before the change
    game->Model<LocalFilesService>().WaitForWrites();
    // Counting starts once the start's own writes are done, so rename 1 is the first after them.
    // With killAt 0 the count never matches and the change runs through.
    int renames = 0;
    FileSystem::SetRenameHookForTests([&](const fs::path&, const fs::path&) {
        if (++renames == killAt) ::raise(SIGKILL);
    });
    if (!sweep.change(*game)) ::_exit(4);
    // Renames still pending must happen before the exit, or the trial would pass for one that ran
    // through.
    game->Model<LocalFilesService>().WaitForWrites();
    ::_exit(0);
}

// 0: ran through, 1: killed.
int RunTrial(const SaveKillSweep& sweep, const fs::path& data, int killAt) {
    // The games this sweep boots in the parent are destroyed before it forks again, as a child
    // inherits only the forking thread.
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return -1;
    }
    if (child == 0) RunChild(sweep, data, killAt);
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "waitpid failed";
        return -1;
    }
    // Only SIGKILL counts as the planned kill; a child ended by its 120-second alarm dies of
    // SIGALRM and is reported below as a failure.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return 1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
    ADD_FAILURE() << "the killed copy ended with status " << status << " at kill position " << killAt;
    return -1;
}

std::string StateAfterRestart(const SaveKillSweep& sweep, const fs::path& data) {
    auto game = BootOn(sweep, data);
    if (!game->StartSequenceFinished()) {
        ADD_FAILURE() << "no restart on " << data;
        return {};
    }
    return sweep.state(*game);
}

}  // namespace

SaveKillCounts RunSaveKillSweep(const SaveKillSweep& sweep, const fs::path& scratch, int maxRenames) {
    SaveKillCounts counts;
    const fs::path seeded = scratch / "seeded";
    {
        auto game = BootOn(sweep, seeded, sweep.preparedData);
        if (!game->StartSequenceFinished()) {
            ADD_FAILURE() << "the seed did not boot";
            return counts;
        }
        if (sweep.prepare) sweep.prepare(*game);
        game->Advance(1.0);
        // The seed must be fully on disk, and its game gone, before the folder is copied.
        game->Game().Quit();
    }
    {
        const fs::path data = scratch / "before";
        fs::copy(seeded, data, fs::copy_options::recursive);
        counts.beforeState = StateAfterRestart(sweep, data);
    }
    // The change made whole, with no kill: the state after it.
    {
        const fs::path data = scratch / "whole";
        fs::copy(seeded, data, fs::copy_options::recursive);
        if (RunTrial(sweep, data, 0) != 0) return counts;
        counts.afterState = StateAfterRestart(sweep, data);
        // With equal states each kill would count as before and the sweep would prove nothing.
        EXPECT_NE(counts.afterState, counts.beforeState) << "the change left nothing on disk";
    }
    for (int killAt = 1; killAt <= maxRenames; ++killAt) {
        const fs::path data = scratch / ("kill" + std::to_string(killAt));
        fs::copy(seeded, data, fs::copy_options::recursive);
        const int result = RunTrial(sweep, data, killAt);
        if (result < 0) return counts;
        const std::string state = StateAfterRestart(sweep, data);
        fs::remove_all(data);
        // A change with three renames is killed at 1, 2 and 3 and runs through at 4, which leaves
        // trials at 3.
        if (result == 0) break;  // past the last rename
        ++counts.trials;
        if (state == counts.beforeState) {
            ++counts.before;
        } else if (state == counts.afterState) {
            ++counts.after;
        } else {
            ++counts.mixed;
            counts.mixes.push_back("kill at rename " + std::to_string(killAt) + ": " + state);
        }
    }
    return counts;
}

}  // namespace campfire::testing
