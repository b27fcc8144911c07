#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "tests/units/campfire/IslandSurvivor.h"
#include "units/core/UnitAiVariables.h"
#include "units/resources/UnitResources.h"
#include "units/core/UnitMove.h"
#include "units/deposits/UnitResourceDeposit.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/IDepositView.h"
#include "world/deposits/MapDeposit.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/drops/WorldStorageIncome.h"
#include "world/interactions/InteractionPointData.h"
#include "world/interactions/InteractionPoints.h"
#include "world/resources/ResourcesModel.h"

namespace campfire::unit_testing {
namespace {

using engine::bt::TaskStatus;

// Open ground inside the first light.
const glm::vec3 kNearFire{4.5f, 0.f, 1.5f};

engine::Component& ViewObject(MapDeposit& d) { return *dynamic_cast<engine::Component*>(d.View()); }

// Two trees at one walking distance (one spot): the one met first in the model's order stays the
// choice; a later one wins only when strictly nearer. The same holds when both are being worked
// and the nearest is weighed against the first in the model's order.
TEST_F(IslandSurvivors, FindDepositKeepsTheFirstOfTwoTreesAtOneDistance) {
    struct Case {
        const char* name;
        glm::vec3 first, second;  // offsets from the survivor
        bool held;                // someone stands at each of the two already
        bool secondChosen;
    };
    const Case cases[] = {
        {"both on one spot", {-3.f, 0.f, 0.f}, {-3.f, 0.f, 0.f}, false, false},
        {"the second a little nearer", {-3.f, 0.f, 0.f}, {-2.f, 0.f, 0.f}, false, true},
        {"both worked, on one spot", {-3.f, 0.f, 0.f}, {-3.f, 0.f, 0.f}, true, false},
        {"both worked, the second nearer", {-3.f, 0.f, 0.f}, {-2.f, 0.f, 0.f}, true, true},
    };
    // Survivor 1 is still tied up: no unit of its own walks to the trees meanwhile.
    game->Model<SurvivorsModel>().GetSurvivor(1)->SetAssignedStatus(eResourceItem::Wood);
    std::vector<MapDeposit*> trees;
    game->Model<MapDepositesModel>().GetDepositesWithLevel(trees, eResourceItem::Wood, 1);
    ASSERT_GE(trees.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewObject(*trees[0]).GetTransform().SetPosition(kNearFire + c.first);
        ViewObject(*trees[1]).GetTransform().SetPosition(kNearFire + c.second);
        std::vector<InteractionPointData> held;
        if (c.held)
            for (MapDeposit* tree : {trees[0], trees[1]}) held.push_back(*dynamic_cast<BasicResourceDeposit*>(tree->View())->GetInteractionPoints()->RequestInteractionPoint());
        Unit& u = Spawn(1, kNearFire, R"({"type": "FindDeposit"})");
        ASSERT_EQ(trees[0]->HasAnyUnit(), c.held);
        ASSERT_EQ(trees[1]->HasAnyUnit(), c.held);
        const float toFirst = u.Controllers().Move->GetDistanceOnNavmesh(trees[0]->Position());
        const float toSecond = u.Controllers().Move->GetDistanceOnNavmesh(trees[1]->Position());
        if (c.secondChosen) {
            ASSERT_LT(toSecond, toFirst);
        } else {
            ASSERT_EQ(toSecond, toFirst);
        }
        for (int i = 0; i < 60 && Root(u) != TaskStatus::Success; ++i) game->Frame();
        ASSERT_EQ(Root(u), TaskStatus::Success);
        const IInteractable* expected = (c.secondChosen ? trees[1] : trees[0])->View()->Interactable();
        EXPECT_EQ(u.AiVariables()->TargetInteractable, expected);
        u.Object().SetActive(false);
        for (const auto& point : held) point.Release();
    }
}

// An animal the survivor never strikes within its two seconds is pacified when the task ends.
TEST_F(IslandSurvivors, AnAnimalNeverHitIsPacifiedWhenItsTwoSecondsAreUp) {
    UnitResourceDeposit* rabbit = nullptr;
    for (const auto& d : game->Model<MapDepositesModel>().ActiveDeposits())
        if (auto* animal = dynamic_cast<UnitResourceDeposit*>(d->View()); animal && !animal->IsDead()) rabbit = animal;
    ASSERT_NE(rabbit, nullptr);
    // A figure that never plays a strike: no hit can land.
    rabbit->_pacifyAnimation = "Idle_0";
    Unit& u = Spawn(0, rabbit->TargetTransform().Position() + glm::vec3(1.f, 0.f, 0.f), R"({"type": "PacifyMobileResource"})");
    u.AiVariables()->TargetInteractable = rabbit->Interactable();
    u.AiVariables()->TargetTransfrom = &rabbit->TargetTransform();
    game->Advance(1.9);
    EXPECT_EQ(Root(u), TaskStatus::Running);
    EXPECT_FALSE(rabbit->IsDead());
    game->Advance(0.2);
    EXPECT_EQ(Root(u), TaskStatus::Success);
    EXPECT_TRUE(rabbit->IsDead());
}

// A load of 12 handed in: the counter gains 12 and the label over the storage reads "+12".
TEST_F(IslandSurvivors, StoringTwelveAddsTwelveUnderAPlusTwelveLabel) {
    game->Model<SurvivorsModel>().GetSurvivor(0)->SetAssignedStatus(eResourceItem::Wood);
    auto& resources = game->Model<ResourcesModel>();
    const double before = resources.ResourceAmount(eResourceItem::Wood);
    Unit& u = Spawn(0, kNearFire, R"({"type": "Sequence", "children": [{"type": "FindStorage"}, {"type": "StoreCollected"}]})");
    u.Controllers().Stats->SetStat(eUnitStats::Capacity, UnitStat(20.f));
    u.Controllers().Resources->AddResource(eResourceItem::Wood, 12);
    for (int i = 0; i < 30 && Root(u) != TaskStatus::Success; ++i) game->Frame();
    ASSERT_EQ(Root(u), TaskStatus::Success);
    EXPECT_EQ(resources.ResourceAmount(eResourceItem::Wood) - before, 12.0);
    EXPECT_EQ(u.Controllers().Resources->CollectedResourceCount(), 0);
    game->Advance(0.3);  // the label shows its text after a quarter second
    bool labelled = false;
    for (auto* label : game->Game().Runtime().Scenes().FindObjectsOfType<WorldStorageIncome>()) labelled = labelled || label->Text() == "+12";
    EXPECT_TRUE(labelled);
}

}  // namespace
}  // namespace campfire::unit_testing
