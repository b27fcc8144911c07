#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/bt/TreeLibrary.h"
#include "engine/scene/SceneObject.h"
#include "survivors/SurvivorUnitModule.h"
#include "tests/harness/TestGame.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/interactions/IInteractable.h"

namespace campfire::unit_testing {

// The shipped island with survivor units made from the shipped survivor template, through the
// game's pool, each running a tree the test writes.
struct IslandSurvivors : ::testing::Test {
    std::unique_ptr<testing::TestGame> game;

    void SetUp() override {
        game = testing::TestGame::BootOnTheIsland();
        game->Advance(0.2);
        ASSERT_NE(game->Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire), nullptr);
    }

    const MapFacility& Facility(eFacilityType type) { return *game->Model<MapFacilitiesModel>().GetFacility(type); }
    IInteractable* View(eFacilityType type) { return dynamic_cast<IInteractable*>(Facility(type).View()); }
    glm::vec3 Campfire() { return Facility(eFacilityType::CampFire).Position(); }

    // Survivor `id`'s unit at `at` with full health `health`, running `root` (a tree node).
    Unit& Spawn(int id, glm::vec3 at, const std::string& root, float health = 100.f) {
        auto& runtime = game->Game().Runtime();
        auto tmpl = runtime.GetAssets().LoadTemplate("Templates", "Survivor_0");
        auto& object = game->Model<IPoolService>().GetOrCreateObject(tmpl, false);
        object.GetTransform().SetPosition(at);
        auto* brain = object.GetComponent<UnitBehaviorTree>();
        if (!brain) {
            brain = &object.AddComponent<UnitBehaviorTree>();
            brain->tree = "Wander";  // replaced below, before it ticks
        }
        object.GetComponent<SurvivorUnitModule>()->SetSurvivorId(id);
        object.SetActive(true);
        Unit& unit = *object.GetComponent<Unit>();
        unit.InitUnit();
        unit.Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(health));
        Run(unit, root);
        return unit;
    }
    // The unit starts `root` afresh: a new blackboard, the tree's task objects new too.
    void Run(Unit& unit, const std::string& root) {
        engine::bt::TreeLibrary library(game->Model<UnitBehaviourTrees>().Tasks());
        auto asset = library.Parse(R"({"root": )" + root + "}", "Test");
        ASSERT_NE(asset, nullptr) << root;
        Brain(unit).SetTree(asset);
        unit.StartController();
    }
    static UnitBehaviorTree& Brain(Unit& unit) { return *unit.Object().GetComponent<UnitBehaviorTree>(); }
    static engine::bt::TaskStatus Root(Unit& unit) { return Brain(unit).RootStatus(); }
    static float Hp(Unit& unit) { return unit.Controllers().Stats->HpCurrent(); }
};

}  // namespace campfire::unit_testing
