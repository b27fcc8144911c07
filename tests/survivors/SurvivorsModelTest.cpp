/*
 * Boots a whole game for each scenario and checks how the survivors model loads, repairs, unlocks
 * and saves its survivors, together with the worker lists of the resources. Content, saves and
 * bindings are filled into the setup first, because Boot reads them; after that the tests drive
 * the models directly and move time with Advance or Frame. Checks of a written save first advance
 * 0.6 s, so that it has reached the disk. Expected log lines are declared before the boot that
 * produces them.
 */
#include "progression/tutorial/TutorialModel.h"
#include "survivors/SurvivorsModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "tests/survivors/ScriptedUnlockDialogs.h"
#include "tests/survivors/SurvivorsTestContent.h"
#include "tests/world/EconomyGame.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;
using namespace survivors_testing;

// Starts without any prepared save, so both the first survivor's free upgrades and the records of
// the still locked castaways come from the game itself. In the saved text State 2 is the unlocked
// survivor 0 and State 1 the locked survivor 1.
TEST(SurvivorsModel, ANewGameStartsSurvivorZeroWithEveryAbilityAtLevelTwoAndSavesEveryCastaway) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& survivors = game->Model<SurvivorsModel>();
    Survivor* first = survivors.GetSurvivor(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsUnlocked());
    ASSERT_NE(survivors.GetSurvivor(1), nullptr) << "the tutorials' second survivor";
    EXPECT_FALSE(survivors.IsSurvivorUnlocked(1));
    // The save is written a little after the change, so time has to pass before the file is read.
    game->Advance(0.6);
    const auto saved = game->SaveOnDisk("SurvivorsModelSave");
    // The three free upgrades add the experience of each ability's level 1.
    EXPECT_TRUE(saved.Contains(R"({"survivors":[{"Id":0,"State":2,"Level":1,"CurrentExperience":30,"IsAssigned":false,)"
                               R"("AssignedResource":0,"Abilities":[{"Type":0,"Level":2},{"Type":1,"Level":2},{"Type":2,"Level":2}]},)"
                               R"({"Id":1,"State":1,"Level":1,"CurrentExperience":0,)"))
        << saved;

    // The shipped pacing: the first upgrade costs less than two minutes of the first survivor's
    // gathering, and every shipped threshold is above 0.
    const double rate = first->GetResourceRate(false);
    // The rate is per second, so 120 of it is two minutes of gathering. The gathering time's own
    // price is not held to this limit.
    for (auto a : {eSurvivorAbility::ResourceCapacity, eSurvivorAbility::ResourceGathering})
        EXPECT_LE(first->GetAbilityNextLevelPrice(a), 120 * rate) << EnumInfo<eSurvivorAbility>::NameOf(a);
    // A threshold of 0 would stop a survivor's levelling for good, so each configured survivor is
    // checked through level 200.
    for (const auto& s : survivors.Survivors())
        for (int level = 1; level <= 200; ++level) ASSERT_GT(s->CalcExpForLevel(level), 0) << s->Id() << " at " << level;
}

// The level pair is the rounded average and the highest level, both over unlocked survivors.
// Levels 2 and 3 average 2.5, which goes to the even 2, while 1.5 goes up to 2. With nobody
// unlocked the pair falls back to 1 and 1.
TEST(SurvivorsModel, AveragesOfTheUnlockedRoundHalvesToEvenAndNoneUnlockedHasNoPrice) {
    struct Case {
        std::vector<std::string> records;
        std::pair<int, int> level;
        // Empty when no survivor is unlocked, which is different from a price of 0.
        std::optional<double> price;
    };
    // An upgrade from level 2 costs 10 x 2^3 = 80 and one from level 1 costs 10 x 2^2 = 40,
    // doubled for survivor 1. The locked survivor at level 9 in the second case would lift both
    // numbers if it were counted.
    const Case cases[] = {
        // Levels 1 and 2 average 1.5, rounded to 2; both abilities at 2: (80 + 80) / 2 and twice that.
        {{SurvivorRecord(0, true, 1, 2), SurvivorRecord(1, true, 2, 2)}, {2, 2}, (80.0 + 160.0) / 2},
        // Survivor 0's free upgrades lift it to 2 (80); survivor 1 at 1 with twice the price (80).
        {{SurvivorRecord(0, true, 2, 1), SurvivorRecord(1, true, 3, 1), SurvivorRecord(2, false, 9)}, {2, 3}, 80.0},
        {{SurvivorRecord(0, false, 4, 2), SurvivorRecord(1, false, 5)}, {1, 1}, std::nullopt},
    };
    // Saves are read at boot, so each case needs a game of its own.
    for (const Case& c : cases) {
        EconomyGame setup;
        setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1, 1});
        setup.saves["SurvivorsModelSave"] = SurvivorsSave(c.records);
        auto game = setup.Boot();
        auto& survivors = game->Model<SurvivorsModel>();
        EXPECT_EQ(survivors.GetAvargeSurvivorLevel(), c.level);
        EXPECT_EQ(survivors.GetAvargeUpgradePrice(), c.price);
    }
}

// Follows two unlocks from the call to the spawn: a wait of 7 s, the first dialog, the second
// right behind it, then a last pause of a little over a second before both appear together.
TEST(SurvivorsModel, TwoUnlocksOfOneCampfireLevelTalkInTurnAndSpawnTogetherAfterTheLast) {
    EconomyGame setup;
    // A short survivors list on the shipped map: the castaways of the others are left out.
    testsupport::AllowLog("SURVIVORS :: the castaway .* which is not configured; it is left out");
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1, 1});
    // Replaces the game's dialogs with scripted ones, so the test decides when each dialog ends.
    // The cast below holds only because of this binding.
    setup.configure = [](GameBindings& b) { b.Model<ISurvivorUnlockDialogs, ScriptedUnlockDialogs>(); };
    auto game = setup.Boot();
    auto& dialogs = static_cast<ScriptedUnlockDialogs&>(game->Model<ISurvivorUnlockDialogs>());
    auto& survivors = game->Model<SurvivorsModel>();
    std::vector<int> unlocked;
    // The subscription must be kept in a variable; it lives as long as the test needs the
    // callback.
    auto sub = survivors.OnSurvivorUnlocked.Subscribe([&](Survivor* s) { unlocked.push_back(s->Id()); });

    // Raised before the unlocks and not lowered by the test: it is still up just before the spawn
    // and down once both survivors are there.
    survivors.SetCantSpawnSurvivor(true);
    survivors.UnlockSurvivor(1, true);
    survivors.UnlockSurvivor(2, true);
    survivors.UnlockSurvivor(2, true);   // already unlocked: nothing
    survivors.UnlockSurvivor(42, true);  // nobody: nothing
    // The event comes with the unlock itself, long before the survivor stands on the island, and
    // the repeated and unknown ids raise none.
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2}));
    EXPECT_TRUE(survivors.WaitingForSurvivorsSpawn());
    EXPECT_FALSE(survivors.IsSurvivorAlive(1));
    EXPECT_TRUE(survivors.CantUnlockSurvivorByAnimation(1));

    // 6.9 s and then 7.1 s in total, one check on each side of the 7 s wait.
    game->Advance(6.9);
    EXPECT_TRUE(dialogs.started.empty());
    game->Advance(0.2);
    EXPECT_EQ(dialogs.started, std::vector<int>{1}) << "7 s after the unlock";
    game->Advance(3);
    // Ending the first dialog starts the next without another 7 s wait, but does not release the
    // first survivor.
    dialogs.completed.Raise(1);
    EXPECT_EQ(dialogs.started, (std::vector<int>{1, 2})) << "the second at once";
    EXPECT_FALSE(survivors.IsSurvivorAlive(1)) << "both wait for the last dialog";
    dialogs.completed.Raise(2);
    EXPECT_FALSE(survivors.WaitingForSurvivorsSpawn());
    // 1.1 s after the last dialog nobody has spawned and 0.1 s later both have, which pins the
    // pause between those two times. A change of the delay has to move both steps.
    game->Advance(1.1);
    EXPECT_FALSE(survivors.IsSurvivorAlive(1));
    EXPECT_TRUE(survivors.CantSpawnSurvivor());
    game->Advance(0.1);
    EXPECT_TRUE(survivors.IsSurvivorAlive(1));
    EXPECT_TRUE(survivors.IsSurvivorAlive(2));
    EXPECT_FALSE(survivors.CantSpawnSurvivor());
    dialogs.completed.Raise(2);  // a late echo is not listened to
    EXPECT_EQ(dialogs.started.size(), 2u);

    Survivor* last = nullptr;
    auto finished = survivors.OnFinishSurvivorMapUnlock.Subscribe([&](Survivor* s) { last = s; });
    // The event is raised inside this call, so the result can be checked on the next line. It
    // carries survivor 2, the later of the two unlocks.
    survivors.SetFinishSurvivorMapUnlock();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Id(), 2);
}

TEST(SurvivorsModel, WithDialogsTurnedOffTheFreedCastawaysSpawnAfterTheUsualWaits) {
    EconomyGame setup;
    // A short survivors list on the shipped map: the castaways of the others are left out.
    testsupport::AllowLog("SURVIVORS :: the castaway .* which is not configured; it is left out");
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1});
    auto game = setup.Boot();
    // The game's own dialog plays, without its lines: the camera goes to him, then he breaks free.
    game->Model<TutorialModel>().SetDialogsDisabled();
    auto& survivors = game->Model<SurvivorsModel>();
    survivors.UnlockSurvivor(1, true);
    // Just past the 7 s wait, when the dialog has begun.
    game->Advance(7.1);
    EXPECT_TRUE(survivors.CantUnlockSurvivorByAnimation(1)) << "the camera is on its way";
    game->Advance(1.2);
    EXPECT_FALSE(survivors.CantUnlockSurvivorByAnimation(1)) << "it breaks free";
    // As the castaway's figure says when its break-free ends (the test freed him without it).
    survivors.SetSurvivorFinishedUnlockAnimation(1);
    // Steps frame by frame because the exact spawn moment is not fixed here. The limit of 600
    // frames lets a survivor that never spawns fail the next check instead of hanging the test.
    for (int i = 0; i < 600 && !survivors.IsSurvivorAlive(1); ++i) game->Frame();
    EXPECT_TRUE(survivors.IsSurvivorAlive(1));
    EXPECT_FALSE(survivors.WaitingForSurvivorsSpawn());
}

// With 0, 2 and 3 unlocked, the next after 0 skips the locked 1 and gives 2, the next after 3
// wraps to 0, and the one before 0 wraps to 3.
TEST(SurvivorsModel, NextAndPreviousWrapAroundTheUnlockedAndTheNightZoneListAnnouncesEachEntryOnce) {
    EconomyGame setup;
    setup.tutorialsLeft = {5};  // a survivor in danger is announced only before the night-zone tutorial
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1, 1, 1});
    setup.saves["SurvivorsModelSave"] =
        SurvivorsSave({SurvivorRecord(0, true), SurvivorRecord(1, false), SurvivorRecord(2, true), SurvivorRecord(3, true)});
    auto game = setup.Boot();
    auto& survivors = game->Model<SurvivorsModel>();
    const auto& s0 = *survivors.GetSurvivor(0);
    const auto& s3 = *survivors.GetSurvivor(3);
    EXPECT_EQ(survivors.GetNextSurvivorId(s0), 2);
    EXPECT_EQ(survivors.GetNextSurvivorId(s3), 0);
    EXPECT_EQ(survivors.GetPrevSurvivorId(s0), 3);
    EXPECT_EQ(survivors.GetPrevSurvivorId(s3), 2);

    int announced = 0;
    auto sub = survivors.OnSurvivorInDangerZone.Subscribe([&](Survivor*) { ++announced; });
    survivors.SetSurvivorDangerZoneStatus(2, true);
    // Setting the same status again must change nothing: one entry in the list and one
    // announcement, although the game may report the zone repeatedly.
    survivors.SetSurvivorDangerZoneStatus(2, true);
    EXPECT_EQ(survivors.SurvivorsInDangerZone(), std::vector<int>{2});
    EXPECT_EQ(survivors.GetSurvivorInDangerZone(), 2);
    EXPECT_EQ(announced, 1);
    survivors.SetSurvivorDangerZoneStatus(2, false);
    EXPECT_FALSE(survivors.HasSurvivorsInDangerZone());
}

// The same save is loaded at campfire levels 2 and 3, so the campfire alone decides the answer:
// the upgrade is affordable both times but counts only in the second.
TEST(SurvivorsModel, TheProcessingTimeUpgradeCountsFromCampfireLevelThree) {
    for (int campfire : {2, 3}) {
        EconomyGame setup;
        setup.content["Json/SurvivorsList.json"] = SurvivorsList({1});
        // Only the gathering time is cheap enough: 10 x 2^3 = 80 coins; the others cost 640.
        setup.saves["SurvivorsModelSave"] = SurvivorsSave(
            {R"({"Id":0,"State":2,"Level":1,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[{"Type":0,"Level":2},{"Type":1,"Level":5},{"Type":2,"Level":5}]})"},
            campfire);
        // 90 lies between the 80 of the gathering time and the 640 of the other two, so no other
        // ability can make the answer true.
        setup.saves["StorageModelSave"] = R"({"stor":{"1":90},"fresh":false})";
        auto game = setup.Boot();
        auto& survivors = game->Model<SurvivorsModel>();
        EXPECT_EQ(survivors.CanUpgradeSurvivor(*survivors.GetSurvivor(0)), campfire >= 3) << campfire;
        EXPECT_EQ(survivors.CanUpgradeAnySurvivor(), campfire >= 3) << campfire;
    }
}

// Progress of a survivor that the configuration does not know must outlive a load and a save, so
// that it is still there if the configuration lists it again. Until then it has no Survivor object
// and is not counted.
TEST(SurvivorsModel, ASavedSurvivorTheConfigurationLacksIsKeptUntouchedAndLeftOffTheIsland) {
    EconomyGame setup;
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1});
    // Compared as text with the file on disk, so the key order and the lack of spaces must match
    // what the game writes.
    const std::string stranger = R"({"Id":42,"State":2,"Level":7,"CurrentExperience":13,"IsAssigned":true,"AssignedResource":1,"Abilities":[{"Type":1,"Level":4}]})";
    setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true), stranger});
    setup.saves["ResourcesModelSave"] = R"({"raw_res":[{"assign":[42],"type":1,"stype":0,"amt":0,"unlock":true}],"ref_res":[],"item_res":[],"fresh":false})";
    auto game = setup.Boot();
    auto& survivors = game->Model<SurvivorsModel>();
    EXPECT_EQ(survivors.GetSurvivor(42), nullptr);
    EXPECT_EQ(survivors.GetUnlockedSurvivorsCount(), 1);
    EXPECT_TRUE(game->Logged("saved survivor 42 is not in \"SurvivorsList\""));
    // Without a change there might be no new save, and the check would merely read the prepared
    // text back.
    survivors.UnlockSurvivor(1, false);  // a save follows
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("SurvivorsModelSave").Contains(stranger)) << game->SaveOnDisk("SurvivorsModelSave");
    // The worker list keeps an id that GetSurvivor answers with null, so code that walks these
    // lists has to expect one.
    EXPECT_EQ(game->Model<ResourcesModel>().GetRawResource(eResourceItem::Wood)->AssignedSurvivors(), std::vector<int>{42})
        << "its place at the wood stays with it";
}

TEST(SurvivorsModel, ASurvivorZeroWithoutAnAbilityStartsWithTheOthersAtLevelTwo) {
    EconomyGame setup;
    auto list = SurvivorsList({1});
    // Survivor 0 without its gathering time.
    const auto at = list.find(R"({"Type":"ProcessingTime")");
    const auto end = list.find(R"({"Type":"ResourceCapacity")");
    // Cuts from the start of the gathering time's entry up to the start of the capacity's, which
    // relies on the two being neighbours in that order.
    list.erase(at, end - at);
    setup.content["Json/SurvivorsList.json"] = list;
    auto game = setup.Boot();
    // The free upgrades at the start must pass over the absent ability and let the start sequence
    // run to its end.
    ASSERT_TRUE(game->StartSequenceFinished());
    const Survivor& first = *game->Model<SurvivorsModel>().GetSurvivor(0);
    EXPECT_EQ(first.AbilitySaves().size(), 2u);
    EXPECT_EQ(first.GetAbilityLevel(eSurvivorAbility::ResourceCapacity), 2);
    EXPECT_EQ(first.GetAbilityLevel(eSurvivorAbility::ResourceGathering), 2);
    EXPECT_TRUE(game->Logged("survivor 0 has no ProcessingTime ability"));
}

// When the two saves disagree, the survivor's own record wins: a listed worker whose record says
// otherwise is removed, and a recorded worker missing from its list is put in.
TEST(SurvivorsModel, WorkerListsThatDisagreeWithTheSurvivorsAreSettledFromTheirRecords) {
    testsupport::ExpectLog(R"(SAVES :: ResourcesModelSave holds values out of range; .*)");
    EconomyGame setup;
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1, 1});
    // Survivor 0 works at the wood by its record, but the stone lists it; survivor 1 is idle but
    // listed at the wood; survivor 2 works at the stone and is listed there.
    setup.saves["SurvivorsModelSave"] = SurvivorsSave({SurvivorRecord(0, true, 1, 0, 1), SurvivorRecord(1, true), SurvivorRecord(2, true, 1, 0, 2)});
    setup.saves["ResourcesModelSave"] = R"({"raw_res":[{"assign":[1],"type":1,"stype":0,"amt":0,"unlock":true},)"
                                        R"({"assign":[0,2],"type":2,"stype":0,"amt":0,"unlock":true}],"ref_res":[],"item_res":[],"fresh":false})";
    auto game = setup.Boot();
    auto& resources = game->Model<ResourcesModel>();
    EXPECT_EQ(resources.GetRawResource(eResourceItem::Wood)->AssignedSurvivors(), std::vector<int>{0});
    EXPECT_EQ(resources.GetRawResource(eResourceItem::Stone)->AssignedSurvivors(), std::vector<int>{2});
    // The removals are named first, across the resources, and the additions follow, so the wood
    // appears twice in the line.
    EXPECT_TRUE(game->Logged("\"Wood.assign\" survivor 1 -> left out, it does not work there, "
                             "\"Stone.assign\" survivor 0 -> left out, it does not work there, "
                             "\"Wood.assign\" without survivor 0 -> with it, it works there"));
    // The settled lists are written back as well, so the next load does not start from the same
    // conflict.
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("ResourcesModelSave").Contains(R"({"assign":[0],"type":1)")) << game->SaveOnDisk("ResourcesModelSave");
}

// Worker lists damaged in every way a list can be: a survivor twice, one the list of castaways
// lacks, one listed at two resources, and all eight castaways working at the wood, which takes
// four. The wood keeps its first four, the other four go idle, and one line names the changes.
TEST(SurvivorsModel, WorkerListsKeepEachKnownSurvivorOnceAtOneResourceAndNoMoreThanItTakes) {
    testsupport::ExpectLog(R"(SAVES :: ResourcesModelSave holds values out of range; .*)");
    EconomyGame setup;
    setup.content["Json/SurvivorsList.json"] = SurvivorsList({1, 1, 1, 1, 1, 1, 1, 1});
    std::vector<std::string> records;
    // Each record claims the wood, so here the records alone cannot settle who stays; the order of
    // the list does.
    for (int id = 0; id < 8; ++id) records.push_back(SurvivorRecord(id, true, 1, 0, 1));
    setup.saves["SurvivorsModelSave"] = SurvivorsSave(records);
    setup.saves["ResourcesModelSave"] = R"({"raw_res":[{"assign":[0,0,99,1,2,3,4,5,6,7],"type":1,"stype":0,"amt":0,"unlock":true},)"
                                        R"({"assign":[3],"type":2,"stype":0,"amt":0,"unlock":true}],"ref_res":[],"item_res":[],"fresh":false})";
    auto game = setup.Boot();
    auto& resources = game->Model<ResourcesModel>();
    EXPECT_EQ(resources.GetRawResource(eResourceItem::Wood)->AssignedSurvivors(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(resources.GetRawResource(eResourceItem::Stone)->AssignedSurvivors().empty());
    auto& survivors = game->Model<SurvivorsModel>();
    // Cutting a list must also clear the survivor's own assignment, or 4 to 7 would count as
    // working at a resource that does not list them.
    for (int id = 0; id < 8; ++id) {
        const Survivor* s = survivors.GetSurvivor(id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->IsAssigned(), id < 4) << id;
    }
    // Adds 1 for each matching line, to show that the many corrections are gathered into one
    // message.
    int lines = 0;
    for (const auto& line : game->LogLines()) lines += line.find("ResourcesModelSave holds values out of range") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(game->Logged("\"Wood.assign\" survivor 0 -> left out, \"Wood.assign\" survivor 99 -> left out, "
                             "\"Stone.assign\" survivor 3 -> left out, it does not work there"));
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("ResourcesModelSave").Contains(R"({"assign":[0,1,2,3],"type":1)")) << game->SaveOnDisk("ResourcesModelSave");
    // The record on disk is cleared too: survivor 7 is unassigned and its resource is back to 0.
    EXPECT_TRUE(game->SaveOnDisk("SurvivorsModelSave").Contains(R"({"Id":7,"State":2,"Level":1,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0)"))
        << game->SaveOnDisk("SurvivorsModelSave");
}


// The survivors by id are what a search of the list finds, the first of a repeated id included,
// for ids below, between and past the saved ones, dense or spread far apart.
TEST(SurvivorsModel, ASurvivorByIdIsTheFirstOfTheListWithThatId) {
    // Rewrites ids in the configuration text. The comma at the end of the key keeps 1 from
    // matching 10, and an id that is not in the list makes replace throw instead of passing
    // unnoticed. Moves apply in turn, so a new id should not equal a later one to be moved.
    const auto respaced = [](std::string list, const std::vector<std::pair<int, int>>& ids) {
        for (const auto& [from, to] : ids) {
            const std::string key = R"({"Id":)" + std::to_string(from) + ",";
            list.replace(list.find(key), key.size(), R"({"Id":)" + std::to_string(to) + ",");
        }
        return list;
    };
    const struct {
        std::string what;
        std::vector<std::pair<int, int>> ids;  // config ids moved from 0, 1, 2, 3
        // Ids in the order in which the save lists them, which need not be ascending or complete.
        std::vector<int> saved;
    } cases[] = {
        {"dense", {}, {0, 1, 2, 3}},
        {"a gap and one left unsaved", {{2, 5}}, {0, 1, 5}},
        {"repeated in the save", {}, {0, 2, 2, 1}},
        {"spread far apart", {{1, 700}, {3, 100000}}, {0, 700, 2, 100000}},
        {"negative", {{1, -3}}, {-3, 0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EconomyGame setup;
        setup.content["Json/SurvivorsList.json"] = respaced(SurvivorsList({1, 1, 1, 1}), c.ids);
        std::vector<std::string> records;
        for (int id : c.saved) records.push_back(SurvivorRecord(id, id == 0));
        setup.saves["SurvivorsModelSave"] = SurvivorsSave(records);
        // The cases differ in what they log, a repeated id or an unsaved survivor for instance, so
        // these lines are permitted without being checked.
        testsupport::AllowLog("SURVIVORS :: .*");
        testsupport::AllowLog("SAVES :: SurvivorsModelSave holds values out of range.*");
        auto game = setup.Boot();
        auto& survivors = game->Model<SurvivorsModel>();
        // With an empty list both searches would give null for each id and the comparison would
        // prove nothing.
        ASSERT_FALSE(survivors.Survivors().empty());
        // Takes the ids in use together with their neighbours on both sides, so an answer for a
        // nearby id or one past the end shows up.
        for (int id : {-4, -3, -1, 0, 1, 2, 3, 4, 5, 6, 699, 700, 701, 99999, 100000, 100001}) {
            Survivor* searched = nullptr;
            // The second condition keeps the first match when an id is repeated.
            for (const auto& s : survivors.Survivors())
                if (s->Id() == id && !searched) searched = s.get();
            // Compares addresses, so another survivor with the same id does not pass; for an id
            // that is absent both sides must be null.
            EXPECT_EQ(survivors.GetSurvivor(id), searched) << id;
        }
    }
}

}  // namespace
}  // namespace campfire
