#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "config/eFacilityType.h"
#include "config/eFormulaParams.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "engine/ui/WorldTapTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/input/InputEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputQueue.h"
#include "world/camera/CameraController.h"
#include "core/input/InputService.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/tasks/gathering/CollectResource.h"
#include "units/animation/UnitAnimate.h"
#include "units/animation/eProcessingBoost.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/icons/UISpeedUpProcessing.h"
#include "units/survivor/UnitResourcesSurvivor.h"
#include "world/deposits/MapDeposit.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/deposits/MapDepositesModelSave.h"
#include "world/drops/WorldStorageIncome.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/StorageFacility.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace {

using campfire::eResourceItem;
using campfire::eUnitStats;
using campfire::Unit;
using campfire::UnitStat;
using campfire::testing::TestGame;

Unit* SurvivorUnit(TestGame& game, int id) {
    for (Unit* u : game.Model<campfire::UnitsModel>().GetUnitsWithType(campfire::eUnitType::Survivor))
        if (u->ConfigID == id) return u;
    return nullptr;
}

campfire::CollectResource* CollectTask(Unit& unit) {
    auto* brain = unit.Object().GetComponent<campfire::UnitBehaviorTree>();
    for (int i = 0; brain && i < brain->NodeCount(); ++i)
        if (auto* t = dynamic_cast<campfire::CollectResource*>(brain->TaskAt(i))) return t;
    return nullptr;
}

campfire::UnitResourcesSurvivor& Load(Unit& unit) { return *dynamic_cast<campfire::UnitResourcesSurvivor*>(unit.Controllers().Resources); }

void Assign(TestGame& game, int id, eResourceItem resource) {
    auto* survivor = game.Model<campfire::SurvivorsModel>().GetSurvivor(id);
    auto* raw = game.Model<campfire::ResourcesModel>().GetRawResource(resource);
    ASSERT_TRUE(survivor && raw);
    game.Signal<campfire::SurvivorAssignSignal>(survivor, raw);
}

double Wood(TestGame& game) { return game.Model<campfire::ResourcesModel>().ResourceAmount(eResourceItem::Wood); }

// Frames until `done` holds or `seconds` of game time passed; false on the time-out.
template <class F>
bool AdvanceUntil(TestGame& game, double seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
        if (done()) return true;
        game.Frame();
    }
    return done();
}

// Every wood deposit of the map holds `stock`.
void SetWoodStock(TestGame& game, int stock) {
    auto& deposits = game.Model<campfire::MapDepositesModel>();
    for (auto& save : deposits.SaveData->Deposits)
        for (auto& r : save.Resources)
            if (r.ResourceType == eResourceItem::Wood) r.ResourcesCurrent = stock;
}

// A new player's survivor 0 stands at the fire; assigned to wood it walks to a tree, chops it
// with the axe under its ring, carries a stack home and stores it with a "+N", the first wood
// well inside half a minute.
TEST(Haul, AnAssignedSurvivorChopsCarriesAndStoresItsFirstWoodWithinHalfAMinute) {
    auto game = TestGame::BootOnTheIsland();
    Unit* unit = SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr) << "survivor 0 is spawned with the map";
    EXPECT_TRUE(unit->Info().IsAlive());
    EXPECT_EQ(SurvivorUnit(*game, 1), nullptr) << "a locked survivor has no unit";
    const double start = game->Game().Runtime().Time().Time();
    Assign(*game, 0, eResourceItem::Wood);
    EXPECT_EQ(unit->Info().AssignedResource(), eResourceItem::Wood);

    bool sawAxe = false, sawRing = false, sawStack = false;
    auto* ring = unit->Object().GetComponentInChildren<campfire::UISpeedUpProcessing>(true);
    ASSERT_NE(ring, nullptr);
    auto& device = dynamic_cast<engine::audio::SilentAudioDevice&>(game->Game().Runtime().Audio());
    device.ClearEvents();
    ASSERT_TRUE(AdvanceUntil(*game, 30.0, [&] {
        sawAxe = sawAxe || unit->Controllers().Animate->State() == campfire::eAnimState::Attack_Axe;
        sawRing = sawRing || (ring->IsVisible() && Load(*unit).IsCollectingResource());
        sawStack = sawStack || !Load(*unit).Items().empty();
        return Wood(*game) > 0.0;
    })) << "no wood stored within 30 s";
    EXPECT_LT(game->Game().Runtime().Time().Time() - start, 30.0);
    EXPECT_TRUE(sawAxe);
    EXPECT_TRUE(sawRing);
    EXPECT_TRUE(sawStack);
    EXPECT_TRUE(Load(*unit).Items().empty()) << "the stack flew into the storage";
    // Every blow of the axe is heard from the survivor's own source.
    auto* voice = unit->Object().GetComponent<engine::AudioSource>();
    ASSERT_NE(voice, nullptr) << "the survivor has its own sound source";
    int chops = 0;
    for (const auto& e : device.Events())
        chops += e.kind == engine::audio::SilentAudioDevice::Kind::PlayOneShot && e.source == voice->DeviceSource() && e.clip.find("ChoppingWood") == 0;
    EXPECT_GE(chops, 2) << "a chop per blow";

    // The label rises with the stored count.
    const std::string expected = "+" + std::to_string(static_cast<int>(Wood(*game)));
    game->Advance(0.3);
    bool labelled = false;
    for (auto* label : game->Game().Runtime().Scenes().FindObjectsOfType<campfire::WorldStorageIncome>())
        labelled = labelled || label->Text() == expected;
    EXPECT_TRUE(labelled) << expected;
}

// A tap on the survivor while it gathers speeds the loop up: 1 s into a 4 s loop, the 3 s left
// become 2.25 s of a 3 s loop (the ring keeps its quarter), and the next loop lasts 3 s.
TEST(Haul, ATapOnAGatheringSurvivorShortensTheRunningAndTheNextLoops) {
    auto game = TestGame::BootOnTheIsland();
    Unit* unit = SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    Assign(*game, 0, eResourceItem::Wood);
    auto& stats = *unit->Controllers().Stats;
    stats.OverrideStat(eUnitStats::Processing, UnitStat(4.f));
    stats.OverrideStat(eUnitStats::Gather, UnitStat(1.f));
    stats.OverrideStat(eUnitStats::Capacity, UnitStat(10.f));
    campfire::CollectResource* task = CollectTask(*unit);
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return Load(*unit).IsCollectingResource() && task->RequiredGatherTime() - task->TimeToGather() >= 1.f; }));
    const float progressBefore = 1.f - task->TimeToGather() / task->RequiredGatherTime();
    EXPECT_FALSE(Load(*unit).IsCollectionSpeedUp());

    game->TapWorld(unit->Position() + glm::vec3(0.f, 0.9f, 0.f));
    EXPECT_TRUE(Load(*unit).IsCollectionSpeedUp());
    EXPECT_TRUE(task->IsSpeedUpActive());
    EXPECT_FLOAT_EQ(task->RequiredGatherTime(), 3.f);
    const float progressAfter = 1.f - task->TimeToGather() / task->RequiredGatherTime();
    // The tap's frames run on; the ring's share moves only by those frames.
    EXPECT_NEAR(progressAfter, progressBefore, 0.05f);
    EXPECT_NEAR(task->TimeToGather(), 3.f * 0.75f - (progressAfter - 0.25f) * 3.f, 0.1f);

    const int carried = Load(*unit).CollectedResourceCount();
    ASSERT_TRUE(AdvanceUntil(*game, 3.0, [&] { return Load(*unit).CollectedResourceCount() > carried; }));
    EXPECT_FLOAT_EQ(task->RequiredGatherTime(), 3.f) << "the next loop starts shortened too";
}

// The ">>" over a gathering survivor is a world button a finger can hit, of one size on the
// screen however close the player pinches the camera: a real tap on it hurries the loop through
// the UI event system, and the camera's tap selection never hears it (no window opens).
TEST(Haul, ATapOnTheSpeedUpButtonHurriesTheLoopWithoutTheCamerasSelectionAndItsBarKeepsItsSizeUnderAPinch) {
    auto game = TestGame::BootOnTheIsland();
    Unit* unit = SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    Assign(*game, 0, eResourceItem::Wood);
    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return Load(*unit).IsCollectingResource(); }));
    game->Advance(0.6);  // the button's pop-in
    auto* target = unit->Object().GetComponentInChildren<engine::WorldTapTarget>();
    ASSERT_NE(target, nullptr);
    auto* button = target->Object().GetComponent<campfire::UIButtonComponent>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Object().ActiveInHierarchy()) << "the button shows while the survivor gathers";
    // The bar's world canvas, which the button's pop-ins and bounces never scale.
    auto* canvas = button->Object().GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(canvas && canvas->renderMode == engine::CanvasRenderMode::WorldSpace);
    const auto onScreen = [&](engine::SceneObject& object) {
        game->Layout();
        engine::UiNode node;
        EXPECT_TRUE(engine::UiWalker::Locate(object, game->Game().Runtime().UiEvents().Screen(), node));
        const auto r = node.toScreen.Bounds(node.rect);
        return glm::vec2(r.w, r.h);
    };
    EXPECT_GT(onScreen(button->Object()).x, 20.f) << "a button a finger can hit";
    const glm::vec2 size = onScreen(canvas->Object());
    EXPECT_FALSE(Load(*unit).IsCollectionSpeedUp());

    int cameraClicks = 0;
    auto heard = game->Model<campfire::InputService>().OnTryClick.Subscribe([&](const campfire::ClickInfo&) { ++cameraClicks; });
    game->TapOn(button, 0.5);
    EXPECT_TRUE(Load(*unit).IsCollectionSpeedUp());
    EXPECT_EQ(cameraClicks, 0) << "the map's tap selection heard the button's tap";
    EXPECT_FALSE(game->Model<campfire::WindowsService>().IsAnyWindowOpened());

    // Two fingers spreading over the sky above the camp, as the input script's pinch sends them.
    auto& camera = game->Model<campfire::CameraController>();
    const float zoom = camera.CurrentZoomValue();
    for (float factor : {1.f, 1.35f, 1.35f, 1.35f}) {
        game->Game().Runtime().Input().Push(engine::input::PinchEvent{factor, {270.f, 250.f}});
        game->Advance(0.1);
    }
    game->Advance(2.0);
    ASSERT_LT(camera.CurrentZoomValue(), zoom * 0.8f) << "the pinch brought the camera closer";
    ASSERT_TRUE(canvas->Object().ActiveInHierarchy());
    const glm::vec2 closer = onScreen(canvas->Object());
    EXPECT_NEAR(closer.x, size.x, 1.f);
    EXPECT_NEAR(closer.y, size.y, 1.f);
}

// While the carousel's gather bonus runs the bonus sits in the processing time: a run starts with
// its bar already sped up but no speed-up reaching the loop, and a press of the button then
// speeds up the animation only, never the loop's times.
TEST(Haul, UnderTheCarouselsGatherBonusARunStartsSpedUpAndAPressLeavesTheLoopTimes) {
    auto game = TestGame::BootOnTheIsland();
    Unit* unit = SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    game->Model<campfire::RewardedCarouselModel>().BoostedStats().GatherSpeedBonusTime = 600.f;
    Assign(*game, 0, eResourceItem::Wood);
    auto& stats = *unit->Controllers().Stats;
    stats.OverrideStat(eUnitStats::Processing, UnitStat(4.f));
    stats.OverrideStat(eUnitStats::Gather, UnitStat(1.f));
    stats.OverrideStat(eUnitStats::Capacity, UnitStat(10.f));
    campfire::CollectResource* task = CollectTask(*unit);
    ASSERT_NE(task, nullptr);
    auto* ring = unit->Object().GetComponentInChildren<campfire::UISpeedUpProcessing>(true);
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return Load(*unit).IsCollectingResource(); }));
    EXPECT_TRUE(ring->IsSpeedUpActive()) << "the bar shows the bonus from the start";
    EXPECT_TRUE(Load(*unit).IsCollectionSpeedUp());
    EXPECT_FALSE(task->IsSpeedUpActive()) << "no speed-up event reached the loop";
    EXPECT_FLOAT_EQ(task->RequiredGatherTime(), 4.f);

    Load(*unit).ClickSpeedUpExternal();
    EXPECT_TRUE(task->IsSpeedUpActive());
    EXPECT_TRUE(campfire::HasBoost(unit->Controllers().Animate->ProcessingBoost(), campfire::eProcessingBoost::ManualSpeedup));
    EXPECT_FLOAT_EQ(task->RequiredGatherTime(), 4.f) << "the bonus is not applied twice";
}

struct LoadCase {
    const char* name;
    float capacity;
    int carried;
    float gather;
    int stock;
    std::vector<int> carriedAfterEachLoop;  // the first entry is the load the run starts with
};

// One gathering run ends full or with the deposit empty after a single loop, carrying only the
// room left or what the deposit still had.
TEST(Haul, AGatheringRunStopsWhenFullOrWhenTheDepositIsEmpty) {
    const LoadCase cases[] = {
        {"room for 2 of a gather of 5", 10.f, 8, 5.f, 100, {8, 10}},
        {"a stock of 3 under a gather of 5", 20.f, 0, 5.f, 3, {0, 3}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = TestGame::BootOnTheIsland();
        Unit* unit = SurvivorUnit(*game, 0);
        ASSERT_NE(unit, nullptr);
        SetWoodStock(*game, c.stock);
        Assign(*game, 0, eResourceItem::Wood);
        auto& stats = *unit->Controllers().Stats;
        stats.OverrideStat(eUnitStats::Capacity, UnitStat(c.capacity));
        stats.OverrideStat(eUnitStats::Gather, UnitStat(c.gather));
        stats.OverrideStat(eUnitStats::Processing, UnitStat(0.5f));
        if (c.carried > 0) unit->Controllers().Resources->AddResource(eResourceItem::Wood, c.carried);
        ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return Load(*unit).IsCollectingResource(); }));
        std::vector<int> carried{Load(*unit).CollectedResourceCount()};
        ASSERT_TRUE(AdvanceUntil(*game, 10.0, [&] {
            if (Load(*unit).CollectedResourceCount() != carried.back()) carried.push_back(Load(*unit).CollectedResourceCount());
            return !Load(*unit).IsCollectingResource();
        }));
        EXPECT_EQ(carried, c.carriedAfterEachLoop) << "one loop, then the run ends";
        EXPECT_EQ(Load(*unit).CollectedResource(), eResourceItem::Wood);
        EXPECT_EQ(Wood(*game), 0.0) << "nothing is stored before the walk home";
    }
}

// A load of another resource than the new assignment is dropped, never stored.
TEST(Haul, AReassignedSurvivorThrowsItsOldLoadAway) {
    auto game = TestGame::BootOnTheIsland();
    Unit* unit = SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    Assign(*game, 0, eResourceItem::Wood);
    auto& stats = *unit->Controllers().Stats;
    stats.OverrideStat(eUnitStats::Capacity, UnitStat(7.f));
    stats.OverrideStat(eUnitStats::Gather, UnitStat(7.f));
    stats.OverrideStat(eUnitStats::Processing, UnitStat(0.5f));
    // Chopped for real: the reassignment comes on the walk home with the 7 logs.
    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return Load(*unit).CollectedResourceCount() == 7 && !Load(*unit).IsCollectingResource(); }));
    ASSERT_EQ(Wood(*game), 0.0);
    Assign(*game, 0, eResourceItem::Stone);
    ASSERT_TRUE(AdvanceUntil(*game, 2.0, [&] { return unit->Controllers().Resources->CollectedResourceCount() == 0; }));
    EXPECT_EQ(unit->Controllers().Resources->CollectedResource(), eResourceItem::Undefined);
    game->Advance(1.0);
    EXPECT_EQ(Wood(*game), 0.0);
}

// The stack on the back: one object per started fifth of the capacity; a delivery of five
// objects is back in the pool 4 x 0.075 s + 0.35 s later.
TEST(Haul, TheCarriedStackShowsFifthsOfTheCapacityAndFliesHomeTopFirst) {
    auto game = TestGame::BootOnTheIsland();
    Unit* unit = SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    Assign(*game, 0, eResourceItem::Wood);
    unit->Controllers().Stats->OverrideStat(eUnitStats::Capacity, UnitStat(100.f));
    auto& load = Load(*unit);
    struct Step {
        int add;
        std::size_t shown;
    };
    for (const Step s : {Step{1, 1u}, Step{19, 1u}, Step{1, 2u}, Step{79, 5u}}) {
        load.AddResource(eResourceItem::Wood, s.add);
        EXPECT_EQ(load.Items().size(), s.shown) << load.CollectedResourceCount();
    }
    auto* storage = game->Model<campfire::MapFacilitiesModel>().GetFacility(campfire::eFacilityType::Storage);
    ASSERT_NE(storage, nullptr);
    auto& point = dynamic_cast<campfire::StorageFacility*>(storage->View())->ResourcesIncomePoint().Owner();
    EXPECT_EQ(load.DisposeResourcesIn(&point), 100);
    EXPECT_TRUE(load.Items().empty());
    EXPECT_EQ(load.ItemsInFlight(), 5u);
    game->Advance(0.6);
    EXPECT_GE(load.ItemsInFlight(), 1u) << "the last object is still in the air";
    game->Advance(0.1);
    EXPECT_EQ(load.ItemsInFlight(), 0u);
}

// The shipped tree on the shipped map: with the trees inside the light felled, survivor 0 chops
// beyond it and the night drains it there; between haul steps it goes to the campfire zone,
// heals to full there, and goes on with its work.
TEST(Haul, ASurvivorWorkingBeyondTheLightLosesHealthThereAndHealsInTheCampfireZone) {
    auto game = TestGame::BootOnTheIsland();
    Unit* unit = SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    const campfire::MapFacility* fire = game->Model<campfire::MapFacilitiesModel>().GetFacility(campfire::eFacilityType::CampFire);
    ASSERT_NE(fire, nullptr);
    const float light = static_cast<float>(fire->GetBalanceValue(campfire::eFormulaParams::Range));
    const auto fromFire = [&] { return glm::distance(unit->Position(), fire->Position()); };
    int felled = 0;
    for (const auto& d : game->Model<campfire::MapDepositesModel>().ActiveDeposits())
        if (d->CanCollectResource(eResourceItem::Wood) && glm::distance(d->Position(), fire->Position()) <= light + 1.5f)
            for (auto& r : d->Save()->Resources)
                if (r.ResourceType == eResourceItem::Wood) r.ResourcesCurrent = 0, ++felled;
    ASSERT_GE(felled, 1);
    auto& stats = *unit->Controllers().Stats;
    const float full = stats.HpMax();
    ASSERT_EQ(stats.HpCurrent(), full);
    Assign(*game, 0, eResourceItem::Wood);

    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return Load(*unit).IsCollectingResource(); }));
    EXPECT_GT(fromFire(), light) << "it works in the night";
    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return !Load(*unit).IsCollectingResource(); }));
    const float drained = stats.HpCurrent();
    EXPECT_LT(drained, full * 0.95f) << "the night bit while it chopped";

    bool healedInTheLight = true, sawHealing = false;
    ASSERT_TRUE(AdvanceUntil(*game, 60.0, [&] {
        if (stats.IsHealing()) {
            sawHealing = true;
            healedInTheLight = healedInTheLight && fromFire() <= light;
        }
        return stats.HpCurrent() == full;
    })) << "still at " << stats.HpCurrent() << " of " << full;
    EXPECT_TRUE(sawHealing);
    EXPECT_TRUE(healedInTheLight);
    EXPECT_TRUE(AdvanceUntil(*game, 60.0, [&] { return Wood(*game) > 0.0 && Load(*unit).IsCollectingResource(); }))
        << "the load stored and back at work";
}

}  // namespace
