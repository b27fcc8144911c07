/*
 * Checks how UnitAnimate drives the animator's parameters and flashes its own material copies on a
 * hit. A test takes the figure built in SetUp, calls the module directly and reads the result back
 * from the animator or from the material a renderer shows at that moment. The flash runs on frames
 * of 1/60 s, so the number of Frames calls decides which phase a check sees. Without the copies
 * the flash has nowhere to show, which is what the last test relies on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "tests/units/core/UnitRig.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"

namespace campfire {
namespace {

using engine::anim::Animator;
using engine::render::MeshRenderer;
using C = engine::anim::AnimatorController;

// A unit whose animation module has an animator (with the fixed parameters) and three
// renderers: two on the "unit" material, one on "cloth".
struct AnimateRig : unit_testing::UnitRig {
    Unit* unit = nullptr;
    UnitAnimate* animate = nullptr;
    Animator* animator = nullptr;
    MeshRenderer* parts[3] = {};

    AnimateRig() {
        engine::render::RenderWorld::Of(*rt).Materials().LoadDocument(
            R"([{"name": "unit", "shader": "unit"}, {"name": "cloth", "shader": "lit"}])", "test");
    }
    // The unit is made inactive and gets its animator, controller and renderer list by hand; only
    // then is it activated and initialised, so both steps find a finished module. The renderers
    // are new for each figure while the two library materials are common to all, which lets a test
    // tell a unit's own copy from the shared material.
    Unit& MakeFigure(const std::string& name) {
        Unit& u = Make(eUnitType::Enemy, 1, {}, false, name);
        auto& figure = rt->Scenes().CreateObject("Figure");
        figure.SetParent(&u.Object());
        auto* a = &figure.AddComponent<Animator>();
        auto c = std::make_shared<C>();
        c->parameters = {{"AnimatorState", C::ParameterType::Int},   {"ChangeState", C::ParameterType::Trigger},
                         {"ProcessingSpeed", C::ParameterType::Float}, {"WalkSpeed", C::ParameterType::Float},
                         {"BattleTrigger", C::ParameterType::Trigger}, {"Stunned", C::ParameterType::Bool}};
        C::Layer l;
        l.states = {{"Idle", 1.f, 1.f, true, {}}};
        c->layers = {l};
        a->SetController(c);
        auto& module = u.Object().AddComponent<UnitAnimate>();
        module._animator = a;
        const char* materials[] = {"unit", "unit", "cloth"};
        for (int i = 0; i < 3; ++i) {
            auto& p = rt->Scenes().CreateObject("Part" + std::to_string(i));
            p.SetParent(&figure);
            auto& r = p.AddComponent<MeshRenderer>();
            r.materialName = materials[i];
            module._unitMeshRenderers.push_back(&r);
        }
        u._modules.Animate = &module;
        u.Object().SetActive(true);
        u.InitUnit();
        return u;
    }
    void SetUp() override {
        unit = &MakeFigure("Walker");
        animate = unit->Controllers().Animate;
        animator = animate->_animator;
        for (int i = 0; i < 3; ++i) parts[i] = animate->_unitMeshRenderers[i];
    }
    // Gives -1 when the material has no progress property, so a missing property cannot pass for a
    // flash at 0.
    float Progress(const MeshRenderer& r) const {
        const auto* v = r.GetMaterial()->properties.Find(UnitAnimate::PROGRESS_PROPERTY);
        return v ? v->x : -1.f;
    }
    bool Flashing(const MeshRenderer& r) const { return r.GetMaterial()->IsKeywordEnabled(UnitAnimate::RECOLOR_KEYWORD); }
};

TEST_F(AnimateRig, ProcessingSpeedFollowsTheStrongestBoostInForce) {
    struct Step {
        eProcessingBoost boost;
        bool active;
        float speed;
    };
    // Both boosts can be on at once and the larger wins: the second step adds 1.5 to a 1.75
    // already in force and nothing changes, then dropping the 1.75 leaves 1.5. The fourth step
    // clears what is left, and the last two show the manual boost alone.
    const Step steps[] = {{eProcessingBoost::RvSpeedup, true, 1.75f},    {eProcessingBoost::ManualSpeedup, true, 1.75f},
                          {eProcessingBoost::RvSpeedup, false, 1.5f},    {eProcessingBoost::None, false, 1.f},
                          {eProcessingBoost::ManualSpeedup, true, 1.5f}, {eProcessingBoost::ManualSpeedup, false, 1.f}};
    for (const Step& s : steps) {
        animate->SetProcessingSpeed(s.boost, s.active);
        EXPECT_FLOAT_EQ(animator->GetFloat("ProcessingSpeed"), s.speed) << static_cast<int>(s.boost) << " " << s.active;
    }
    EXPECT_EQ(animate->ProcessingBoost(), eProcessingBoost::None) << "None, false cleared both flags";
    animate->SetProcessingSpeed(eProcessingBoost::RvSpeedup, true);
    unit->InitUnit();  // the next use starts without the bonus
    EXPECT_FLOAT_EQ(animator->GetFloat("ProcessingSpeed"), 1.f);
}

TEST_F(AnimateRig, AStateWithoutTheChangeTriggerOnlySetsTheNumber) {
    animate->SetState(eAnimState::Walk, false);
    EXPECT_EQ(animator->GetInteger("AnimatorState"), 300);
    Frames(1);
    EXPECT_EQ(animator->GetBool("ChangeState"), false) << "no trigger pending";
    animate->SetState(eAnimState::Idle_2, true);
    EXPECT_EQ(animator->GetInteger("AnimatorState"), 102);
    EXPECT_EQ(animate->State(), eAnimState::Idle_2);
}

// Renderers sharing a material share one copy; the flash rises over 0.05 s, holds 0.1 s and
// falls over 0.15 s; a second hit restarts it from 0; no other unit and no shared material flash.
TEST_F(AnimateRig, AHitFlashesTheUnitsOwnCopiesAndASecondHitRestartsIt) {
    Unit& other = MakeFigure("Other");
    EXPECT_EQ(animate->CopyCount(), 2u) << "one copy per distinct material";
    EXPECT_EQ(parts[0]->GetMaterial(), parts[1]->GetMaterial());
    EXPECT_NE(parts[0]->GetMaterial(), parts[0]->SharedMaterial());

    animate->SetBattleTrigger(eBattleTrigger::Hit);
    for (auto* r : parts) EXPECT_TRUE(Flashing(*r));
    EXPECT_FALSE(parts[0]->SharedMaterial()->IsKeywordEnabled(UnitAnimate::RECOLOR_KEYWORD));
    for (auto* r : other.Controllers().Animate->_unitMeshRenderers) EXPECT_FALSE(Flashing(*r));
    EXPECT_EQ(*parts[0]->GetMaterial()->properties.Find(UnitAnimate::COLOR_PROPERTY), glm::vec4(1.f, 0.3f, 0.f, 1.f));
    // Three frames are 0.05 s, the whole rise. Twelve more make 0.25 s, which is 0.1 s past the
    // end of the hold, so the flash is partly down but its keyword is still on.
    Frames(3);  // the rise is over
    EXPECT_GT(Progress(*parts[0]), 0.99f);
    Frames(12);  // held 0.1 s, then falling
    EXPECT_LT(Progress(*parts[0]), 1.f);
    EXPECT_TRUE(Flashing(*parts[0]));

    // No frame passes between this call and its checks, yet progress is (1/60) / 0.05, about 0.33:
    // the flash takes its first step inside the call.
    animate->PlayCustomHitEffect(engine::Color(0.f, 1.f, 0.f, 1.f));  // within 0.3 s of the first
    EXPECT_TRUE(Flashing(*parts[0]));
    EXPECT_NEAR(Progress(*parts[0]), 1.f / 60.f / UnitAnimate::kFlashIn, 1e-4f) << "from 0 again (one frame in)";
    EXPECT_EQ(*parts[0]->GetMaterial()->properties.Find(UnitAnimate::COLOR_PROPERTY), glm::vec4(0.f, 1.f, 0.f, 1.f));
    // The first flash would have ended 18 frames after it began. These twelve bring that to 27, so
    // a leftover run would have switched the keyword off by now.
    Frames(12);
    EXPECT_TRUE(Flashing(*parts[0])) << "the first flash, stopped, does not end the second";
    Frames(10);
    for (auto* r : parts) EXPECT_FALSE(Flashing(*r));
}

TEST_F(AnimateRig, AfterClearingTheCopiesEveryRendererShowsItsOwnAndAHitShowsNothing) {
    animate->ClearMaterials();
    for (auto* r : parts) EXPECT_EQ(r->GetMaterial(), r->SharedMaterial());
    // With no copies left the flash has nothing to write to, and the shared materials must stay
    // dark because other units show them too.
    animate->TryPlayHitEffect();
    for (auto* r : parts) EXPECT_FALSE(Flashing(*r));
    // Equipment changes copy every active renderer under the animator.
    parts[2]->Object().SetActive(false);
    // The third part is hidden before the call, so it stays without a copy while the first gets
    // one.
    animate->UpdateActiveRenderersMateirals();
    EXPECT_NE(animate->CopyOf(*parts[0]), nullptr);
    EXPECT_EQ(animate->CopyOf(*parts[2]), nullptr);
}

}  // namespace
}  // namespace campfire
