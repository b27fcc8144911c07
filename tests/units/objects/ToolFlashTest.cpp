/*
 * Checks, in a booted game with units from its pool, that the hit effect also recolours the tool a
 * survivor is holding. A test takes survivors, puts a tool in their hands, plays the effect on one
 * and looks at the material keyword on single parts of the figure. It then stores that survivor
 * and takes it again, to see that the effect reaches tools after reuse as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/world/EconomyGame.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"

namespace campfire {
namespace {

// Survivors of the shipped templates, from the real pool.
struct ToolsGame : ::testing::Test {
    // Declared before game because members are initialised in this order and game is booted from
    // it. It also outlives game on the way down.
    economy_testing::EconomyGame setup;
    std::unique_ptr<testing::TestGame> game = setup.Boot();

    // Returns null if the template is not found, so callers assert before using the unit. A unit
    // is initialised on each take, whether new or reused.
    Unit* Take(const std::string& name) {
        auto tmpl = game->Game().Runtime().GetAssets().LoadTemplate("Templates", name);
        Unit* u = tmpl ? game->Model<IPoolService>().GetOrCreateObjectComponent<Unit>(tmpl, true) : nullptr;
        if (u) u->InitUnit();
        return u;
    }
    // The path starts below Figure/Root. Nothing is checked on the way, so a path that does not
    // match the template ends in a null dereference, not a failed expectation.
    static engine::render::MeshRenderer& Part(Unit& u, const char* path) {
        return *u.Object().Find(std::string("Figure/Root/") + path)->GetComponent<engine::render::MeshRenderer>();
    }
    // A renderer without a material counts as not flashing.
    static bool Flashing(const engine::render::MeshRenderer& r) {
        return r.GetMaterial() && r.GetMaterial()->IsKeywordEnabled(UnitAnimate::RECOLOR_KEYWORD);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Advance(1.0 / 60.0);
    }
};

// The tool in the hand flashes with its survivor, and only with it; again after the survivor came
// back from the pool.
TEST_F(ToolsGame, TheToolInHandFlashesWithTheSurvivorHit) {
    Unit* chopper = Take("Survivor_0");
    Unit* bystander = Take("Survivor_1");
    ASSERT_NE(chopper, nullptr);
    ASSERT_NE(bystander, nullptr);
    // Both hold an axe, so the bystander's staying plain says something about whose tools are
    // recoloured.
    for (Unit* u : {chopper, bystander}) u->Controllers().Objects->SetActive(eUnitObject::Weapon_Axe, true);
    Frames(12);

    chopper->Controllers().Animate->TryPlayHitEffect();
    Frames(2);
    EXPECT_TRUE(Flashing(Part(*chopper, "ArmR/Tools/Axe/Blade")));
    EXPECT_TRUE(Flashing(Part(*chopper, "ArmR/Tools/Axe/Handle")));
    EXPECT_TRUE(Flashing(Part(*chopper, "Body")));
    EXPECT_FALSE(Flashing(Part(*bystander, "ArmR/Tools/Axe/Blade"))) << "the other survivor's axe";
    // With the 2 frames before, this is 32 frames, about 0.53 s, well past the 0.3 s flash.
    Frames(30);
    EXPECT_FALSE(Flashing(Part(*chopper, "ArmR/Tools/Axe/Blade"))) << "over after 0.3 s";

    game->Model<IPoolService>().Store(chopper);
    Unit* again = Take("Survivor_0");
    // The same object must come back, or the rest would test a new unit and not a reused one. It
    // now takes a pick, a tool it did not hold before.
    ASSERT_EQ(again, chopper);
    again->Controllers().Objects->SetActive(eUnitObject::Weapon_Pick, true);
    Frames(12);
    again->Controllers().Animate->TryPlayHitEffect();
    Frames(2);
    EXPECT_TRUE(Flashing(Part(*again, "ArmR/Tools/Pick/Head")));
}

}  // namespace
}  // namespace campfire
