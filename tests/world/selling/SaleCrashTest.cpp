#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/files/LocalFilesService.h"
#include "engine/platform/FileSystem.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"
#include "world/storage/StorageModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/SellResourceSignal.h"

namespace campfire {
namespace {

namespace fs = std::filesystem;
using engine::platform::FileSystem;
using testing::TestGame;

std::unique_ptr<TestGame> BootOn(const fs::path& data) {
    TestGame::Options options;
    options.dataDir = data;
    return TestGame::Boot(std::move(options), 10.0);
}

// A sale credits the wallet and takes the stock: two documents written in one frame. The game
// is killed at each rename of that write in turn; the next start finds both documents holding
// the sale or neither, never the coins with the stock still there.
TEST(SaleCrash, AKillAtAnyRenameOfASaleLeavesBothDocumentsSoldOrNeither) {
    testsupport::ScratchFolder scratch;
    const fs::path seeded = scratch.Path() / "seeded";
    double coinsBefore = 0;
    {
        auto game = BootOn(seeded);
        ASSERT_TRUE(game->StartSequenceFinished());
        game->Model<ResourcesModel>().AddResource(eResourceItem::IronOre, 20, false);
        coinsBefore = game->Model<StorageModel>().Count(eStorageItem::Soft);
        game->Game().Quit();
    }
    bool sawNeither = false, sawBoth = false;
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE(killAt);
        const fs::path data = scratch.Path() / ("run" + std::to_string(killAt));
        fs::copy(seeded, data, fs::copy_options::recursive);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(60);
            auto game = BootOn(data);
            if (!game->StartSequenceFinished()) ::_exit(3);
            game->Advance(1.0);  // whatever the start writes is on disk before the sale
            int renames = 0;
            FileSystem::SetRenameHookForTests([&](const fs::path&, const fs::path&) {
                if (++renames == killAt) ::raise(SIGKILL);
            });
            game->Signal<SellResourceSignal>(SellResourceData{eResourceItem::IronOre, 10, 70, {}});
            game->Advance(0.6);
            // The frames hand their writes to the writer thread: let it reach the disk.
            game->Model<LocalFilesService>().WaitForWrites();
            ::_exit(renames > 0 ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "child status " << status;

        auto game = BootOn(data);
        ASSERT_TRUE(game->StartSequenceFinished());
        const double coins = game->Model<StorageModel>().Count(eStorageItem::Soft);
        const double ore = game->Model<ResourcesModel>().ResourceAmount(eResourceItem::IronOre);
        const bool neither = coins == coinsBefore && ore == 20;
        const bool both = coins == coinsBefore + 70 && ore == 10;
        EXPECT_TRUE(neither || both) << coins << " coins, " << ore << " ore";
        sawNeither |= neither;
        sawBoth |= both;
        game.reset();
        if (!killed) break;
        ASSERT_LT(killAt, 10);
    }
    EXPECT_TRUE(sawNeither && sawBoth) << "the kills fell before and after the commit";
}

}  // namespace
}  // namespace campfire
