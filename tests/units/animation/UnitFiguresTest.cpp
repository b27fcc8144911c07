/*
 * Runs shipped unit templates inside a booted game and checks the animator, materials, tools and
 * emotes that come with them. Take loads a template, draws a unit from the pool, initialises it
 * and stops its behaviour tree, so the test picks the states from then on; Frames advances the
 * whole game in steps of 1/60 s. Expectations rest on part paths, state names and counts in the
 * content, so editing a template or controller can fail a test here without a code change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pools/IPoolService.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/LogCapture.h"
#include "tests/world/EconomyGame.h"
#include "units/animation/AnimationsTrigger.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"
#include "units/presentation/UnitEmoji.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/particles/ParticleSystem.h"
#include "units/objects/UnitObjectsConfig.h"
#include "core/configs/ConfigsProviderService.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

// The shipped unit templates in the booted game: units taken from the real pool.
struct FiguresGame : ::testing::Test {
    // setup has to stay declared before game: members are initialised in this order, and the
    // initialiser of game calls setup.Boot(). On destruction game goes first, while setup still
    // exists.
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game = setup.Boot();

    // Gives null when the template is missing or the pool returns nothing, so callers assert
    // before they use the unit. A unit without a behaviour tree is returned as it is.
    Unit* Take(const std::string& name) {
        auto tmpl = game->Game().Runtime().GetAssets().LoadTemplate("Templates", name);
        if (!tmpl) return nullptr;
        Unit* u = game->Model<IPoolService>().GetOrCreateObjectComponent<Unit>(tmpl, true);
        if (u) u->InitUnit();
        // The figure alone: a survivor's own behaviour would pick its states.
        if (auto* brain = u ? u->Object().GetComponent<engine::bt::BehaviourTree>() : nullptr) brain->DisableBehaviour();
        return u;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Advance(1.0 / 60.0);
    }
    static std::vector<engine::render::MeshRenderer*> Renderers(Unit& u) {
        std::vector<engine::render::MeshRenderer*> all;
        u.Object().GetComponentsInChildren(all);  // those shown: a hidden tool keeps its own material
        return all;
    }
    // Both keywords are required, so a false result means that at least one of them is off, or
    // that the renderer has no material.
    static bool Flashing(const engine::render::MeshRenderer& r) {
        return r.GetMaterial() && r.GetMaterial()->IsKeywordEnabled(UnitAnimate::RECOLOR_KEYWORD) &&
               r.GetMaterial()->IsKeywordEnabled(UnitAnimate::COLOR_MOD_KEYWORD);
    }
};

// Each figure plays its own controller by the fixed parameters: the state number with the
// change trigger moves its named parts, and a blow flashes its own renderers only.
TEST_F(FiguresGame, EachUnitKindWalksByItsStateNumberAndFlashesAlone) {
    testsupport::LogCapture logs;
    struct Case {
        const char* name;
        const char* part;  // a part the walk moves
    };
    const Case cases[] = {{"Survivor_0", "Figure/Root/LegL"}, {"Enemy_Wolf", "Figure/Root/LegFL"},
                          {"Slime_Regular", "Figure/Root/Body"}, {"Unit_Soul", "Figure/Root"}};
    // This unit stands by through all four cases; a flash written to a shared material instead of
    // a copy would light it up as well.
    Unit* bystander = Take("Survivor_1");
    ASSERT_NE(bystander, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit* u = Take(c.name);
        ASSERT_NE(u, nullptr);
        UnitAnimate& animate = *u->Controllers().Animate;
        ASSERT_NE(animate._animator, nullptr);
        ASSERT_NE(animate._animator->Controller(), nullptr) << "the controller the template names, from content/Animators";
        for (const char* p : {UnitAnimate::ANIMATOR_STATE, UnitAnimate::ANIMATOR_CHANGE_TRIGGER, UnitAnimate::WALK_SPEED,
                              UnitAnimate::PROCESSING_SPEED, UnitAnimate::WEAPON_TYPE, UnitAnimate::ATTACK_TYPE, UnitAnimate::MELEE_JUMP,
                              UnitAnimate::BATTLE_STUNNED, UnitAnimate::BATTLE_TRIGGER_TRIGGER})
            EXPECT_TRUE(animate._animator->HasParameter(p)) << p;
        Frames(2);
        EXPECT_EQ(animate._animator->CurrentStateName(), "Idle_0");

        engine::SceneObject* moved = u->Object().Find(c.part);
        ASSERT_NE(moved, nullptr);
        animate.SetState(eAnimState::Walk, true);
        // The pose is stored one frame into the walk and not before it, so the step from idle into
        // the walk does not count as movement. The change has to come from the nine frames that
        // follow.
        Frames(1);
        EXPECT_EQ(animate._animator->CurrentStateName(), "Walk");
        const auto before = moved->GetTransform().LocalRotation();
        const auto beforeAt = moved->GetTransform().LocalPosition();
        const auto beforeScale = moved->GetTransform().LocalScale();
        Frames(9);
        EXPECT_TRUE(moved->GetTransform().LocalRotation() != before || moved->GetTransform().LocalPosition() != beforeAt ||
                    moved->GetTransform().LocalScale() != beforeScale)
            << "the walk clip moves " << c.part;

        auto mine = Renderers(*u);
        // Only renderers on the unit material are held to the flash. Unit_Soul has none, so for it
        // the two loops over mine check nothing and only the bystander check counts.
        std::erase_if(mine, [](const engine::render::MeshRenderer* r) { return r->SharedMaterial()->name != "unit"; });
        EXPECT_EQ(mine.empty(), std::string(c.name) == "Unit_Soul") << "every figure but the glowing soul is on the unit material";
        animate.SetBattleTrigger(eBattleTrigger::Hit);
        for (auto* r : mine) EXPECT_TRUE(Flashing(*r)) << r->Object().Path();
        for (auto* r : Renderers(*bystander)) EXPECT_FALSE(Flashing(*r)) << "another unit: " << r->Object().Path();
        Frames(30);  // 0.05 s in, 0.1 s held, 0.15 s out
        for (auto* r : mine) EXPECT_FALSE(Flashing(*r));
    }
    // A line above Info level fails the test here only if its text names ANIMATOR or UNITS, while
    // an error of any origin fails it through the count below.
    for (const auto& line : logs.Lines())
        if (line.level != engine::log::Level::Info && (line.text.find("ANIMATOR") != std::string::npos || line.text.find("UNITS") != std::string::npos))
            ADD_FAILURE() << line.text;
    EXPECT_EQ(logs.Errors(), 0);
}

// The pool's store gives every renderer its own material back; the next use copies them again,
// so the hit flash of a reused unit still shows.
TEST_F(FiguresGame, AUnitReusedFromThePoolFlashesAgain) {
    Unit* wolf = Take("Enemy_Wolf");
    ASSERT_NE(wolf, nullptr);
    UnitAnimate& animate = *wolf->Controllers().Animate;
    // These pointers and the animate reference are used again after the trip through the pool.
    // That works because the second Take has to return the same unit, which the assertion on again
    // makes sure of.
    const auto renderers = Renderers(*wolf);
    const std::size_t copies = animate.CopyCount();
    EXPECT_GE(copies, 1u);
    EXPECT_LT(copies, renderers.size()) << "renderers sharing a material share one copy";
    for (auto* r : renderers) {
        if (r->SharedMaterial()->name == "unit") { EXPECT_NE(animate.CopyOf(*r), nullptr) << r->Object().Path(); }
    }

    game->Model<IPoolService>().Store(wolf);
    for (auto* r : renderers) EXPECT_EQ(r->MaterialInstance(), nullptr) << "its own material again";
    Unit* again = Take("Enemy_Wolf");
    ASSERT_EQ(again, wolf);
    EXPECT_EQ(animate.CopyCount(), copies);
    animate.TryPlayHitEffect();
    for (auto* r : renderers) {
        if (r->SharedMaterial()->name == "unit") { EXPECT_TRUE(Flashing(*r)) << r->Object().Path(); }
    }
}

// A survivor holds the five gathering tools, hidden until a task asks for one; the gathering
// states tell the tasks when each blow lands.
TEST_F(FiguresGame, ASurvivorShowsTheToolItIsAskedForAndItsBlowsLand) {
    Unit* u = Take("Survivor_2");
    ASSERT_NE(u, nullptr);
    UnitObjects& objects = *u->Controllers().Objects;
    ASSERT_EQ(objects._pool.size(), 5u);
    for (const auto& set : objects._pool) {
        ASSERT_NE(set.Object, nullptr) << static_cast<int>(set.ObjectType);
        EXPECT_FALSE(set.Object->ActiveSelf()) << "hidden at Init";
    }
    const eUnitObject axe[] = {eUnitObject::Weapon_Axe};
    objects.HideAllExcept(axe);
    // Twelve frames, 0.2 s, pass before the scale is read, so the axe has that long to reach its
    // full size.
    Frames(12);
    engine::SceneObject* shown = u->Object().Find("Figure/Root/ArmR/Tools/Axe");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(shown->GetTransform().LocalScale(), glm::vec3(1.f));

    UnitAnimate& animate = *u->Controllers().Animate;
    // Declared before the subscription, whose callback writes to it by reference, so it is
    // destroyed after the handle.
    std::vector<eAnimationTrigger> heard;
    auto listening = animate.OnTrigger.Subscribe([&](eAnimationTrigger t) { heard.push_back(t); });
    animate.SetState(eAnimState::Attack_Axe, true);
    // Sixty frames are 1 s, so one whole swing fits and a second has begun. That is why the number
    // of Hit triggers is checked as a lower bound.
    Frames(60);  // over a second of chopping: 0.9 s a swing
    EXPECT_EQ(animate._animator->CurrentStateName(), "Attack_Axe");
    EXPECT_GE(std::count(heard.begin(), heard.end(), eAnimationTrigger::Hit), 1);
}

// Emotes play and stop by kind; a unit made without its own emotes ignores the request.
TEST_F(FiguresGame, ASurvivorPlaysAndStopsItsEmotesByKind) {
    Unit* u = Take("Survivor_3");
    ASSERT_NE(u, nullptr);
    UnitEmoji& emoji = *u->Controllers().Emoji;
    ASSERT_EQ(emoji._emoji.size(), 8u);
    // Looks a system up by its path instead of through the emote list, so the checks do not lean
    // on the mapping they test. The name has to exist under Emotes, as the result is used
    // directly.
    auto system = [&](const char* name) { return u->Object().Find(std::string("Emotes/") + name)->GetComponent<engine::particles::ParticleSystem>(); };
    for (const auto& set : emoji._emoji) {
        ASSERT_NE(set.Vfx, nullptr);
        EXPECT_FALSE(set.Vfx->IsPlaying()) << "quiet until asked";
    }
    emoji.PlayEmoji(eEmojyType::Sleep);
    EXPECT_TRUE(system("Sleep")->IsPlaying());
    // Healing staying quiet shows that the kind picks one system and does not start the whole
    // list.
    EXPECT_FALSE(system("Healing")->IsPlaying());
    emoji.StopEmoji(eEmojyType::Sleep);
    EXPECT_FALSE(system("Sleep")->IsPlaying());
    Unit* slime = Take("Slime_Big");
    ASSERT_NE(slime, nullptr);
    slime->Controllers().Emoji->PlayEmoji(eEmojyType::Stun);  // none authored: nothing happens
}

TEST_F(FiguresGame, TheUnitObjectsConfigurationIsServed) {
    // A non-null result is enough here; the contents of the configuration are not looked at.
    EXPECT_NE(game->Model<ConfigsProviderService>().Get<UnitObjectsConfig>(), nullptr);
}

}  // namespace
}  // namespace campfire
