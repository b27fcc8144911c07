#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>

#include "config/AssetsConfig.h"
#include "config/SurvivorAbilitiesConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/contexts/GameBindings.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "survivors/ISurvivorUnlockDialogs.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "survivors/commands/SurvivorUnassignSignal.h"
#include "survivors/locked/AssigmentNotificationChecker.h"
#include "survivors/locked/IdleLocledSpawner.h"
#include "survivors/locked/IdleLockedSurvivorClick.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/survivors/ScriptedUnlockDialogs.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/UpgradeCampfireAlert.h"
#include "ui/alerts/UpgradeCampfireAlertRequest.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "world/camera/CameraController.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/facilities/UpgradeCampfireSignal.h"
#include "world/interactions/IInteractable.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire {
namespace {

using testing::TestGame;

struct Castaways : ::testing::Test {
    std::unique_ptr<TestGame> game;

    void Boot(TestGame::Options options = {}) {
        game = TestGame::BootOnTheIsland(std::move(options));
        game->Advance(0.2);
    }
    engine::SceneManager& Scenes() { return game->Game().Runtime().Scenes(); }
    MapFacilitiesModel& Facilities() { return game->Model<MapFacilitiesModel>(); }
    SurvivorsModel& Survivors() { return game->Model<SurvivorsModel>(); }
    glm::vec3 Campfire() { return Facilities().GetFacility(eFacilityType::CampFire)->Position(); }
    float Range(int level) {
        return static_cast<float>(Facilities().GetFacility(eFacilityType::CampFire)->GetBalanceValue(eFormulaParams::Range, level));
    }
    IdleLocledSpawner& Castaway(int id) {
        engine::SceneObject* o = Scenes().FindScene("Map_1")->Find("Castaways/Castaway_" + std::to_string(id));
        EXPECT_NE(o, nullptr) << id;
        return *o->GetComponent<IdleLocledSpawner>();
    }
    std::vector<Unit*> UnitsOf(int id) {
        std::vector<Unit*> out;
        for (Unit* u : game->Model<UnitsModel>().GetUnitsWithType(eUnitType::Survivor))
            if (auto* m = u->Object().GetComponent<SurvivorUnitModule>(); m && m->SurvivorId() == id) out.push_back(u);
        return out;
    }
    bool OnACampfirePoint(const Unit& u) {
        auto* view = dynamic_cast<IInteractable*>(Facilities().GetFacility(eFacilityType::CampFire)->View());
        for (auto* p : view->GetInteractionPoints()->PointsPreview())
            if (glm::distance(p->GetTransform().Position(), u.Position()) < 1e-3f) return true;
        return false;
    }
    // A real tap on the castaway's figure, the camera brought over it first.
    void TapOn(IdleLocledSpawner& castaway) {
        auto& camera = game->Model<CameraController>();
        camera.LookAtPoint(castaway.GetTransform().Position());
        camera.FocusStop(true, true);
        game->Frame();
        game->TapWorld(castaway.GetTransform().Position() + glm::vec3(0.f, 1.1f, 0.f));
    }
    std::string AlertText() {
        auto* alert = dynamic_cast<UpgradeCampfireAlert*>(game->Model<AlertsModel>().Find(typeid(UpgradeCampfireAlertRequest)));
        return alert && alert->_levelLabel ? alert->_levelLabel->text : std::string("<no alert>");
    }
};

// The light grows by 4 a level from 8: each level reaches exactly one more castaway.
TEST_F(Castaways, EachCampfireLevelFreesTheNextCastaway) {
    Boot();
    for (int id = 1; id <= 7; ++id) {
        SCOPED_TRACE(id);
        IdleLocledSpawner& c = Castaway(id);
        EXPECT_EQ(c.UnitID(), id);
        // The break-free is the figure's own animation: its end, not a fallback, frees the unit.
        EXPECT_NE(c._idleAnimator, nullptr);
        EXPECT_NE(c._animTrigger, nullptr);
        EXPECT_TRUE(c._idleHolder->ActiveSelf());
        EXPECT_TRUE(c._lightsHolder->ActiveSelf());
        const float d = glm::distance(c.GetTransform().Position(), Campfire());
        EXPECT_GT(d, Range(id));
        EXPECT_LE(d, Range(id + 1));
    }
    EXPECT_LT(glm::distance(Castaway(3).GetTransform().Position(), glm::vec3(22.f, 0.f, 2.74f)), 1e-4f);
    for (int level = 2; level <= 8; ++level) {
        Facilities().UpgradeFacility(eFacilityType::CampFire);
        game->Frame();
        for (int id = 1; id <= 7; ++id) EXPECT_EQ(Survivors().IsSurvivorUnlocked(id), id <= level - 1) << "level " << level << ", survivor " << id;
    }
}

// The unlock takes a light that reaches the figure; the hint names the first level whose light
// reaches past it: on the border those are two levels.
TEST_F(Castaways, ACastawayOnTheBorderIsFreedByTheLevelWhileItsTapNamesTheNext) {
    Boot();
    IdleLocledSpawner& border = Castaway(1);
    border.GetTransform().SetPosition(Campfire() + glm::vec3(Range(2), 0.f, 0.f));
    TapOn(border);
    auto* click = border._idleHolder->GetComponent<IdleLockedSurvivorClick>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Taps(), 1);
    EXPECT_EQ(click->RequireLevel(), 3);
    EXPECT_EQ(AlertText(), "LVL 3");

    Facilities().UpgradeFacility(eFacilityType::CampFire);  // level 2: range 12, the figure at 12
    game->Frame();
    EXPECT_TRUE(Survivors().IsSurvivorUnlocked(1));
    EXPECT_FALSE(Survivors().IsSurvivorUnlocked(2));
}

// Every castaway of the map takes a tap on its figure; castaway 3 at 19.2 from the fire waits
// for level 4's light of 20. Each locked survivor of the roster has one, the last two included.
TEST_F(Castaways, ATapOnACastawayInTheDarkNamesTheLevelThatFreesIt) {
    Boot();
    for (int id = 1; id <= 7; ++id) {
        SCOPED_TRACE(id);
        game->Advance(2.0);  // the alert before is gone
        IdleLocledSpawner& far = Castaway(id);
        auto* click = far._idleHolder->GetComponent<IdleLockedSurvivorClick>();
        ASSERT_NE(click, nullptr);
        TapOn(far);
        EXPECT_EQ(click->Taps(), 1);
        EXPECT_EQ(click->RequireLevel(), id + 1);
        EXPECT_EQ(AlertText(), "LVL " + std::to_string(id + 1));
    }
}

// Both wait for their own dialog; both turn into units together, 1.15 s after the last.
TEST_F(Castaways, TwoFreedAtOnceBecomeUnitsAtTheFireAfterTheLastDialog) {
    Boot(TestGame::Options{.configure = [](GameBindings& b) {
        b.Model<ISurvivorUnlockDialogs, survivors_testing::ScriptedUnlockDialogs>();
    }});
    auto& dialogs = static_cast<survivors_testing::ScriptedUnlockDialogs&>(game->Model<ISurvivorUnlockDialogs>());
    Castaway(2).GetTransform().SetPosition(Campfire() + glm::vec3(0.f, 0.f, -11.f));  // both inside level 2's light
    game->Signal<UpgradeCampfireSignal>();
    game->Frame();
    ASSERT_TRUE(Survivors().IsSurvivorUnlocked(1));
    ASSERT_TRUE(Survivors().IsSurvivorUnlocked(2));
    game->Advance(7.1);
    ASSERT_EQ(dialogs.started.size(), 1u);
    for (std::size_t turn = 0; turn < 2; ++turn) {
        ASSERT_EQ(dialogs.started.size(), turn + 1);
        const int id = dialogs.started[turn];
        // The dialog lets the castaway break free, then ends.
        Survivors().SetCantUnlockSurvivorByAnimation(id, false);
        game->Advance(1.0);
        EXPECT_TRUE(UnitsOf(id).empty());
        EXPECT_TRUE(Castaway(id)._idleHolder->ActiveSelf()) << "freed, but still waiting to spawn";
        EXPECT_EQ(Castaway(id)._idleAnimator->CurrentStateName(), "Free");  // the break-free played through
        dialogs.completed.Raise(id);
        game->Frame();
    }
    game->Advance(1.1);
    EXPECT_TRUE(UnitsOf(1).empty());
    EXPECT_TRUE(UnitsOf(2).empty());
    game->Advance(0.1);
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        const auto units = UnitsOf(id);
        ASSERT_EQ(units.size(), 1u);
        EXPECT_TRUE(OnACampfirePoint(*units[0]));
        EXPECT_FALSE(Castaway(id)._idleHolder->ActiveSelf());
        EXPECT_FALSE(Castaway(id)._lightsHolder->ActiveSelf());
    }
}

TEST_F(Castaways, AtALoadUnlockedSurvivorsShowNoFigureAndStandAtTheFire) {
    Boot(TestGame::Options{.preparedData = {"SurvivorsUnlocked"}});
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        IdleLocledSpawner& c = Castaway(id);
        EXPECT_FALSE(c._idleHolder->ActiveSelf());
        EXPECT_FALSE(c._lightsHolder->ActiveSelf());
        const auto units = UnitsOf(id);
        ASSERT_EQ(units.size(), 1u);
        EXPECT_TRUE(OnACampfirePoint(*units[0]));
    }
    EXPECT_TRUE(Castaway(3)._idleHolder->ActiveSelf());
    EXPECT_TRUE(UnitsOf(3).empty());
}

// A castaway whose unit names a survivor the configuration does not know: one line, no figure,
// and no level frees or spawns anything.
TEST_F(Castaways, ACastawayOfAnUnconfiguredSurvivorIsLeftOutWithALine) {
    testsupport::ExpectLog("SURVIVORS :: the castaway 'Stranger' names survivor 42, which is not configured");
    Boot();
    auto& holder = Scenes().CreateObject("Stranger");
    holder.SetActive(false);
    holder.GetTransform().SetPosition(Campfire() + glm::vec3(5.f, 0.f, 0.f));
    auto& figure = Scenes().CreateObject("Figure", &holder);
    auto& spawner = holder.AddComponent<IdleLocledSpawner>();
    spawner._idleHolder = &figure;
    spawner._unitTemplate = std::make_shared<engine::Template>(
        "Stranger", std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"name": "Stranger", "components": [
            {"type": "Unit", "_unitType": 1, "_unitID": 42}]})")));
    holder.SetActive(true);
    game->Frame();
    EXPECT_EQ(spawner.UnitID(), 42);
    EXPECT_FALSE(figure.ActiveSelf());
    Facilities().UpgradeFacility(eFacilityType::CampFire);
    game->Advance(10.0);
    EXPECT_FALSE(spawner.IsSpawned());
    EXPECT_TRUE(UnitsOf(42).empty());
}

// Every configured survivor has its portrait and every ability its name and icon, all painted
// in the icon atlas; an id or type without an entry gets nothing.
TEST_F(Castaways, PortraitsStatIconsAndAbilityConfigsCoverTheConfiguredSurvivors) {
    Boot();
    auto& configs = game->Model<ConfigsProviderService>();
    const auto* assets = configs.Get<AssetsConfig>();
    const auto* abilities = configs.Get<SurvivorAbilitiesConfig>();
    ASSERT_NE(assets, nullptr);
    ASSERT_NE(abilities, nullptr);
    std::ifstream atlasFile(std::string(CAMPFIRE_CONTENT_DIR) + "/Sprites/Icons.json");
    const auto atlas = nlohmann::json::parse(atlasFile);
    std::set<std::string> painted;
    for (const auto& s : atlas["sprites"]) painted.insert(s["name"].get<std::string>());
    for (const auto& s : Survivors().Survivors()) {
        SCOPED_TRACE(s->Id());
        EXPECT_TRUE(painted.count(assets->SurvivorsIcons.GetSprite(s->Id())));
    }
    EXPECT_EQ(assets->SurvivorsIcons.GetSprite(99), "");
    for (const eUnitStats stat : {eUnitStats::Health, eUnitStats::Damage, eUnitStats::CritChance, eUnitStats::Initiative})
        EXPECT_TRUE(painted.count(assets->StatsIcons.GetSprite(stat))) << static_cast<int>(stat);
    EXPECT_EQ(assets->StatsIcons.GetSprite(eUnitStats::Stun), "");
    for (const eSurvivorAbility a : {eSurvivorAbility::ProcessingTime, eSurvivorAbility::ResourceCapacity, eSurvivorAbility::ResourceGathering}) {
        const AbilityConfig* c = abilities->GetAbilityConfigByType(a);
        ASSERT_NE(c, nullptr) << static_cast<int>(a);
        EXPECT_FALSE(c->AbilityName.empty());
        EXPECT_TRUE(painted.count(c->AbilityIcon));
    }
    EXPECT_EQ(abilities->GetAbilityConfigByType(static_cast<eSurvivorAbility>(7)), nullptr);
}

// The mark shows while an unlocked survivor has no work: on a new island survivor 0 waits; a
// freed castaway shows it again until it is sent to work too.
TEST_F(Castaways, TheNotificationMarkShowsWhileAnUnlockedSurvivorIsIdle) {
    Boot();
    auto& holder = Scenes().CreateObject("Checker");
    holder.SetActive(false);
    auto& mark = Scenes().CreateObject("Mark", &holder);
    mark.SetActive(false);
    holder.AddComponent<AssigmentNotificationChecker>().notification = &mark;
    holder.SetActive(true);
    game->Frame();
    EXPECT_TRUE(mark.ActiveSelf());
    auto& resources = game->Model<ResourcesModel>();
    game->Signal<SurvivorAssignSignal>(Survivors().GetSurvivor(0), resources.GetRawResource(eResourceItem::Wood));
    game->Frame();
    EXPECT_FALSE(mark.ActiveSelf());
    Survivors().UnlockSurvivor(1, false);
    EXPECT_TRUE(mark.ActiveSelf());
    game->Signal<SurvivorAssignSignal>(Survivors().GetSurvivor(1), resources.GetRawResource(eResourceItem::Stone));
    EXPECT_FALSE(mark.ActiveSelf());
}

// The shipped HUD carries the mark on the management tab: lit on a new island where survivor 0
// waits, out once it is sent to work.
TEST_F(Castaways, TheManagementTabsMarkIsLitWhileSurvivorZeroWaits) {
    Boot();
    auto checkers = Scenes().FindObjectsOfType<AssigmentNotificationChecker>();
    ASSERT_EQ(checkers.size(), 1u);
    engine::SceneObject* mark = checkers[0]->notification;
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(mark->Parent(), nullptr);
    EXPECT_EQ(mark->Parent()->Name(), "Assigment");
    EXPECT_TRUE(mark->ActiveSelf());
    game->Signal<SurvivorAssignSignal>(Survivors().GetSurvivor(0), game->Model<ResourcesModel>().GetRawResource(eResourceItem::Wood));
    EXPECT_FALSE(mark->ActiveSelf());
    game->Signal<SurvivorUnassignSignal>(Survivors().GetSurvivor(0));
    EXPECT_TRUE(mark->ActiveSelf());
}

}  // namespace
}  // namespace campfire
