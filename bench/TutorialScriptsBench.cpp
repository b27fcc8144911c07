// Each shipped tutorial played through from its prepared save by the driver of the tests (dialogs
// closed with two taps, each click step's marker tapped where its hand points, a loot box opened
// card by card), headless; the time is the run's CPU from the tutorial's start to its end (goal:
// under 1 s each in release). The boot and the fixture's setup are not timed.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "progression/tutorial/TutorialModel.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialDriver.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace {

using campfire::eTutorials;
using campfire::testing::TestGame;

struct Fixture {
    eTutorials tutorial;
    const char* data;
    std::function<void(TestGame&)> start;
    // How long one step may stand still before the run counts as stuck (the boss fight runs long).
    double stallSeconds = 12.0;
};

void ByHand(TestGame& g, eTutorials t) { g.Model<campfire::TutorialModel>().StartTutorial(t); }

// The saves and starts of the tests that play each script to its end.
const Fixture kFixtures[] = {
    {eTutorials::T1_SurvivorsAssignment, nullptr, nullptr},
    {eTutorials::T2_ResourceSales, "SurvivorsAssignmentDone",
     [](TestGame& g) {
         g.Model<campfire::ResourcesModel>().AddResource(campfire::eResourceItem::Wood, 200);
         g.Advance(0.2);
         auto& tutorials = g.Model<campfire::TutorialModel>();
         if (!tutorials.IsTutorialActive(eTutorials::T2_ResourceSales)) tutorials.StartTutorial(eTutorials::T2_ResourceSales);
     }},
    // The campfire upgrade the player can pay; the castaway it frees keeps its dialog to itself.
    {eTutorials::T3_CraftUpgrades, "CraftUpgradesTutorialWaits",
     [](TestGame& g) {
         g.Model<campfire::ResourcesModel>().AddResource(campfire::eResourceItem::Wood, 60);
         g.Model<campfire::StorageModel>().Add(campfire::eStorageItem::Soft, 40);
         g.Model<campfire::TutorialModel>().SetDialogsDisabled();
         ByHand(g, eTutorials::T3_CraftUpgrades);
     }},
    {eTutorials::T4_SecondSurvivorAssignment, "SurvivorOneFreed", nullptr},
    {eTutorials::T5_NightZone, "NightZoneWaits",
     [](TestGame& g) { g.Model<campfire::SurvivorsModel>().SetSurvivorDangerZoneStatus(0, true); }},
    {eTutorials::T6_FirstFight, "FirstFightWaits", [](TestGame& g) { ByHand(g, eTutorials::T6_FirstFight); }},
    {eTutorials::T7_NextRegionInfo, "SurvivorFourFreed", nullptr},
    {eTutorials::T8_Gacha, "SurvivorTwoFreed", nullptr, 90.0},
    {eTutorials::T9_RefineryIntroduction, "RefineryBuilt", nullptr},
    {eTutorials::T10_SlimesIntroduction, "SurvivorThreeFreed", nullptr},
    {eTutorials::T11_ShopIntroduction, "ShopTutorialWaits", [](TestGame& g) { ByHand(g, eTutorials::T11_ShopIntroduction); }},
};

void BM_TutorialRunFromItsSave(benchmark::State& state) {
    const Fixture& f = kFixtures[state.range(0)];
    state.SetLabel("T" + std::to_string(static_cast<int>(f.tutorial)));
    std::string stall;
    for (auto _ : state) {
        state.PauseTiming();
        TestGame::Options o;
        o.tutorialsDone = false;
        if (f.data) o.preparedData = {f.data};
        auto game = TestGame::Boot(std::move(o));
        if (f.start) f.start(*game);
        game->Frame();
        if (!game->Model<campfire::TutorialModel>().IsTutorialActive(f.tutorial)) {
            state.SkipWithError("the tutorial did not start");
            break;
        }
        campfire::testing::TutorialDriver driver(*game, f.tutorial);
        state.ResumeTiming();
        const auto run = driver.Run(f.stallSeconds);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
        // A run that stood still timed a stall, not the tutorial.
        if (!run.completed) {
            stall = "the tutorial stood still before its end at step " + std::to_string(run.stoppedAtStep) + ", " + run.stoppedOn;
            state.SkipWithError(stall.c_str());
            break;
        }
    }
}
BENCHMARK(BM_TutorialRunFromItsSave)->DenseRange(0, 10)->Iterations(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
