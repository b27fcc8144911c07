#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "tests/harness/SaveKillSweep.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"
#include "engine/ui/Slider.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"
#include "world/storage/StorageResourceInfoItem.h"
#include "world/storage/StorageSalesPanel.h"
#include "world/storage/StorageTab.h"
#include "world/storage/StorageWindow.h"

namespace campfire {
namespace {

using testing::SaveKillSweep;
using testing::TestGame;

std::string Wallet(TestGame& game) {
    auto& resources = game.Model<ResourcesModel>();
    return "coins " + std::to_string(game.Model<StorageModel>().Count(eStorageItem::Soft)) + ", wood " +
           std::to_string(resources.ResourceAmount(eResourceItem::Wood)) + ", stone " +
           std::to_string(resources.ResourceAmount(eResourceItem::Stone));
}

bool Fails(const char* why) {
    std::fprintf(stderr, "the change failed: %s\n", why);
    return false;
}

// A sale made in the storage window and the game quit within the half second before the
// sale's own write: the quit's save carries both the coins and the stock. Killed at each of its
// renames, the next start has the sale whole or not at all (it used to write the wallet and the
// stock in commits of their own, so a kill between them kept the stock gone and no coins).
TEST(QuitSaveKill, ASaleJustBeforeTheQuitIsKeptWholeOrNotAtAllWhereverTheQuitsSaveIsKilled) {
    testsupport::ScratchFolder scratch;
    SaveKillSweep sweep;
    sweep.preparedData = {"SalesDone"};
    sweep.change = [](TestGame& game) {
        auto request = std::make_shared<StorageWindowRequest>();
        if (!game.OpenWindow(request, 1.0)) return Fails("the storage window did not open");
        auto* window = game.Game().Runtime().Scenes().FindObjectOfType<StorageWindow>();
        if (!window || window->resourcesTab->Rows().empty()) return Fails("no stock rows");
        const double coins = game.Model<StorageModel>().Count(eStorageItem::Soft);
        // The window's own controls, clicked as the storage window's tests click them.
        window->resourcesTab->Rows()[0]->button->OnClicked.Raise();
        game.Advance(0.2);
        // Half the stock, as a drag of the slider would set it.
        window->salesPanel->slider->SetValue(0.5f);
        if (window->salesPanel->Units() <= 0) return Fails("nothing to sell");
        window->salesPanel->sellButton->OnClicked.Raise();
        game.Advance(0.2);  // the single-click strategy may hold the click a moment
        if (game.Model<StorageModel>().Count(eStorageItem::Soft) == coins) return Fails("the tap sold nothing");
        game.Game().Quit();
        return true;
    };
    sweep.state = Wallet;
    const auto counts = testing::RunSaveKillSweep(sweep, scratch.Path());
    EXPECT_EQ(counts.mixed, 0) << ::testing::PrintToString(counts.mixes);
    EXPECT_GT(counts.before, 0);
    EXPECT_GT(counts.after, 0);
    RecordProperty("trials", counts.trials);
    std::printf("quit after a sale: %d kills, %d before (%s), %d after (%s), %d mixed\n", counts.trials, counts.before,
                counts.beforeState.c_str(), counts.after, counts.afterState.c_str(), counts.mixed);
}

}  // namespace
}  // namespace campfire
