#include "survivors/SurvivorsModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/world/EconomyGame.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

TEST(SurvivorsModel, AverageLevelOfTheUnlockedRoundsHalvesToEven) {
    struct Case {
        std::vector<int> unlockedLevels;
        std::pair<int, int> expected;
    };
    for (const Case& c : {Case{{}, {1, 1}}, Case{{1, 2}, {2, 2}}, Case{{2, 3}, {2, 3}}, Case{{3, 4}, {4, 4}}, Case{{1, 1, 5}, {2, 5}}}) {
        EconomyGame setup;
        auto game = setup.Boot();
        auto& survivors = game->Model<SurvivorsModel>();
        survivors.EnsureSurvivor(99, 50);  // locked: never counted
        int id = 1;
        for (int level : c.unlockedLevels) {
            survivors.EnsureSurvivor(id, level);
            survivors.UnlockSurvivor(id++, false);
        }
        EXPECT_EQ(survivors.GetAvargeSurvivorLevel(), c.expected);
        EXPECT_EQ(survivors.GetUnlockedSurvivorsCount(), static_cast<int>(c.unlockedLevels.size()));
    }
}

TEST(SurvivorsModel, ACampfireUnlockWaitsForItsDialogBeforeTheSurvivorIsAliveAndIsSaved) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& survivors = game->Model<SurvivorsModel>();
    survivors.EnsureSurvivor(7);
    survivors.EnsureSurvivor(8);
    std::vector<int> unlocked;
    auto heardSurvivorUnlocked = survivors.OnSurvivorUnlocked.Subscribe([&](Survivor* s) { unlocked.push_back(s->Id); });

    survivors.UnlockSurvivor(42, true);  // unknown: nothing
    survivors.UnlockSurvivor(7, true);
    survivors.UnlockSurvivor(7, true);  // already unlocked: nothing
    survivors.UnlockSurvivor(8, false);
    EXPECT_EQ(unlocked, (std::vector<int>{7, 8}));
    EXPECT_FALSE(survivors.IsSurvivorAlive(7));
    EXPECT_TRUE(survivors.IsSurvivorAlive(8));
    EXPECT_TRUE(survivors.WaitingForSurvivorsSpawn());
    survivors.SetCantSpawnSurvivor(true);
    survivors.CompleteNextSurvivorSpawn();
    EXPECT_TRUE(survivors.IsSurvivorAlive(7));
    EXPECT_FALSE(survivors.WaitingForSurvivorsSpawn());
    EXPECT_FALSE(survivors.CantSpawnSurvivor());

    Survivor* last = nullptr;
    auto heardFinishSurvivorMapUnlock = survivors.OnFinishSurvivorMapUnlock.Subscribe([&](Survivor* s) { last = s; });
    survivors.SetFinishSurvivorMapUnlock();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Id, 7);

    survivors.SetNewCampfireLevel();
    game->Advance(0.6);
    const auto saved = game->SaveOnDisk("SurvivorsModelSave");
    EXPECT_TRUE(saved.Contains(R"("campfire":2)")) << saved;
    EXPECT_TRUE(saved.Contains(R"({"id":7,"lvl":1,"state":1,"spawn":false,"byfire":true})")) << saved;
}

TEST(SurvivorsModel, TheNightZoneListAnnouncesEachEntryWhileItsTutorialIsNotDone) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& survivors = game->Model<SurvivorsModel>();
    survivors.EnsureSurvivor(1);
    int announced = 0;
    auto heardSurvivorInDangerZone = survivors.OnSurvivorInDangerZone.Subscribe([&](Survivor*) { ++announced; });
    survivors.SetSurvivorDangerZoneStatus(1, true);
    survivors.SetSurvivorDangerZoneStatus(1, true);
    EXPECT_EQ(survivors.SurvivorsInDangerZone(), std::vector<int>{1});
    EXPECT_EQ(announced, 1);
    survivors.SetSurvivorDangerZoneStatus(1, false);
    EXPECT_TRUE(survivors.SurvivorsInDangerZone().empty());
    survivors.SetSurvivorDangerZoneStatus(1, true);
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace campfire
