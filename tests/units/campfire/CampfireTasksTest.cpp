#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "survivors/SurvivorsModel.h"
#include "tests/units/campfire/IslandSurvivor.h"
#include "units/ai/tasks/campfire/IdleAtCampfire.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitMove.h"
#include "units/presentation/UnitEmoji.h"
#include "world/interactions/InteractionPoints.h"

namespace campfire::unit_testing {
namespace {

using engine::bt::TaskStatus;

constexpr std::int64_t k30Fps = 33'333;

bool Playing(Unit& u, eEmojyType type) {
    for (const auto& set : u.Controllers().Emoji->_emoji)
        if (set.Type == type && set.Vfx) return set.Vfx->IsPlaying();
    return false;
}
eAnimState Anim(Unit& u) { return u.Controllers().Animate->State(); }
bool IsIdleAnim(eAnimState s) {
    return std::find(IdleAtCampfire::IDLE_ANIMS.begin(), IdleAtCampfire::IDLE_ANIMS.end(), s) != IdleAtCampfire::IDLE_ANIMS.end();
}
// Inside the first light, off the stand points.
const glm::vec3 kNearFire{4.5f, 0.f, 1.5f};

TEST_F(IslandSurvivors, TheFindingTasksAimAtTheMapsCampfireAndItsZone) {
    struct Case {
        const char* task;
        eFacilityType facility;
    };
    for (const Case c : {Case{"GetCampfire", eFacilityType::CampFire}, Case{"GetHealthStation", eFacilityType::CampfireZone}}) {
        SCOPED_TRACE(c.task);
        Unit& u = Spawn(0, kNearFire, std::string(R"({"type": ")") + c.task + R"("})");
        game->Frame();
        EXPECT_EQ(Root(u), TaskStatus::Success);
        ASSERT_NE(View(c.facility), nullptr);
        EXPECT_EQ(u.AiVariables()->TargetInteractable, View(c.facility));
    }
    // The shipped map puts the zone on the campfire's object, as two distinct views.
    EXPECT_NE(View(eFacilityType::CampFire), View(eFacilityType::CampfireZone));
}

// Zone heal 5 % of the maximum per second at level 1: 20/s for a maximum of 400; × 1.5 from the
// craft upgrades, × 2 while the carousel's heal bonus runs: 60/s, 2 a frame at 30 frames a second.
TEST_F(IslandSurvivors, HealingRunsAtTheZoneRateTimesTheUpgradeAndTheRunningBonus) {
    game->Model<SurvivorsModel>().CraftUpgradeEffects.SurvivorHealBoost = 1.5f;
    auto& bonus = game->Model<RewardedCarouselModel>().BoostedStats();
    bonus.HealSpeedBonusTime = 100.f;
    bonus.HealSpeedMultiplier = 2.f;
    Unit& u = Spawn(0, kNearFire, R"({"type": "Sequence", "children": [{"type": "GetHealthStation"}, {"type": "RestoreHealth"}]})", 400.f);
    u.Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(100.f, 400.f));

    float before = Hp(u);
    for (int frame = 0; frame < 3; ++frame) {
        game->Game().Tick(k30Fps);
        EXPECT_NEAR(Hp(u) - before, 2.f, 1e-3f) << frame;
        before = Hp(u);
    }
    EXPECT_EQ(Root(u), TaskStatus::Running);
    EXPECT_EQ(Anim(u), eAnimState::CampFire);
    EXPECT_TRUE(Playing(u, eEmojyType::HealingBoost));
    EXPECT_FALSE(Playing(u, eEmojyType::Healing));
    EXPECT_TRUE(u.Controllers().Stats->IsHealing());

    // The bonus ends: from the next frame the rate is 30/s and the plain emote shows.
    bonus.HealSpeedBonusTime = 0.f;
    game->Game().Tick(k30Fps);
    EXPECT_NEAR(Hp(u) - before, 1.f, 1e-3f);
    EXPECT_TRUE(Playing(u, eEmojyType::Healing));
    EXPECT_FALSE(Playing(u, eEmojyType::HealingBoost));

    // 294 to go at 30/s: about ten seconds, then done, back to the plain idle.
    int frames = 0;
    while (Root(u) == TaskStatus::Running && frames < 400) {
        game->Game().Tick(k30Fps);
        ++frames;
    }
    EXPECT_EQ(Root(u), TaskStatus::Success);
    EXPECT_NEAR(frames, 294, 2);
    EXPECT_EQ(Hp(u), 400.f);
    EXPECT_EQ(Anim(u), eAnimState::Idle_0);
    EXPECT_FALSE(Playing(u, eEmojyType::Healing));
    EXPECT_FALSE(Playing(u, eEmojyType::HealingBoost));
}

TEST_F(IslandSurvivors, HealingOutsideTheZoneFailsAndAtFullHealthSucceedsAtOnce) {
    struct Case {
        const char* find;
        float current;
        TaskStatus answer;
    };
    const Case cases[] = {
        {"GetCampfire", 40.f, TaskStatus::Failure},       // aimed at the fire, not the zone
        {"GetHealthStation", 100.f, TaskStatus::Success},  // nothing to heal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        Unit& u = Spawn(0, kNearFire,
                        std::string(R"({"type": "Sequence", "children": [{"type": ")") + c.find + R"("}, {"type": "RestoreHealth"}]})");
        u.Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(c.current, 100.f));
        u.Controllers().Animate->SetState(eAnimState::Idle_2);
        game->Frame();
        EXPECT_EQ(Root(u), c.answer);
        EXPECT_EQ(Hp(u), c.current);
        EXPECT_FALSE(Playing(u, eEmojyType::Healing));
        // A failed start touches nothing; a finished heal leaves the idle pose.
        EXPECT_EQ(Anim(u), c.answer == TaskStatus::Failure ? eAnimState::Idle_2 : eAnimState::Idle_0);
    }
}

TEST_F(IslandSurvivors, InstantHealthRegenFillsHealthToItsMaximum) {
    for (const UnitStat start : {UnitStat(0.f, 250.f), UnitStat(120.f, 250.f), UnitStat(0.f, 0.f)}) {
        SCOPED_TRACE(start.ToString());
        Unit& u = Spawn(0, kNearFire, R"({"type": "InstantHealthRegen"})");
        u.Controllers().Stats->SetStat(eUnitStats::Health, start);
        game->Frame();
        EXPECT_EQ(Root(u), TaskStatus::Success);
        EXPECT_EQ(u.Controllers().Stats->GetStat(eUnitStats::Health), UnitStat(start.Max, start.Max));
    }
}

TEST_F(IslandSurvivors, IdlingPicksACampfireAnimationAtOnceAndAnEnteredAgainTaskFirstUsesUpItsTime) {
    Unit& u = Spawn(0, kNearFire, R"({"type": "IdleAtCampfire"})");
    u.Controllers().Animate->SetState(eAnimState::Idle_0);
    game->Frame();
    EXPECT_EQ(Root(u), TaskStatus::Running);
    EXPECT_TRUE(IsIdleAnim(Anim(u)));
    auto* idle = dynamic_cast<IdleAtCampfire*>(Brain(u).TaskAt(0));
    ASSERT_NE(idle, nullptr);
    EXPECT_GE(idle->Timer(), IdleAtCampfire::kMinAnimTime - 0.02f);
    EXPECT_LE(idle->Timer(), IdleAtCampfire::kMaxAnimTime);

    // Cut with 3 s left and entered again on the same task object.
    while (idle->Timer() > 3.f) game->Frame();
    Brain(u).DisableBehaviour();
    u.Controllers().Animate->SetState(eAnimState::Idle_0);
    Brain(u).EnableBehaviour();
    const float left = idle->Timer();
    int frames = 0;
    while (Anim(u) == eAnimState::Idle_0 && frames < 600) {
        game->Frame();
        ++frames;
    }
    EXPECT_TRUE(IsIdleAnim(Anim(u)));
    // The change comes on the update that finds the time used up: one or two frames after it.
    EXPECT_NEAR(frames / 60.f, left, 2.5f / 60.f);
    EXPECT_NEAR(left, 3.f, 1.f / 60.f);
}

TEST_F(IslandSurvivors, TeleportingLandsOnAFreeCampfirePointUnclaimedOrOnTheFireWhenAllAreTaken) {
    auto* points = View(eFacilityType::CampFire)->GetInteractionPoints();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->PointCount(), 6u);
    std::vector<glm::vec3> spots;
    for (auto* p : points->PointsPreview()) spots.push_back(p->GetTransform().Position());
    // The survivors already at the fire hold their points.
    std::vector<bool> freeBefore;
    for (int i = 0; i < 6; ++i) freeBefore.push_back(points->IsFree(i));

    Unit& u = Spawn(0, {24.f, 0.f, 6.f}, R"({"type": "TeleportToCampfire"})");
    const glm::vec3 from = u.Position();
    game->Frame();
    EXPECT_EQ(Root(u), TaskStatus::Success);
    const auto on = std::find_if(spots.begin(), spots.end(), [&](const glm::vec3& s) { return glm::distance(s, u.Position()) < 1e-3f; });
    EXPECT_NE(on, spots.end());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(points->IsFree(i), freeBefore[static_cast<std::size_t>(i)]) << i;  // looked at, not claimed

    // Two puffs, 1 above where it left and where it landed, back in the pool after a second.
    auto& scenes = game->Game().Runtime().Scenes();
    auto smoke = [&] {
        std::vector<engine::particles::ParticleSystem*> systems;
        for (auto* ps : scenes.FindObjectsOfType<engine::particles::ParticleSystem>())
            if (ps->Object().Name().find("VFX_SmokeExplosion") != std::string::npos) systems.push_back(ps);
        return systems;
    };
    auto puffs = [&] {
        std::vector<glm::vec3> at;
        for (auto* ps : smoke()) {
            EXPECT_FALSE(ps->Particles().empty()) << "a puff that shows nothing";
            at.push_back(ps->Object().GetTransform().Position());
        }
        return at;
    };
    const auto shown = puffs();
    ASSERT_EQ(shown.size(), 2u);
    for (const glm::vec3 expected : {from + glm::vec3(0.f, 1.f, 0.f), u.Position() + glm::vec3(0.f, 1.f, 0.f)})
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const glm::vec3& p) { return glm::distance(p, expected) < 1e-3f; }));
    game->Advance(1.1);
    EXPECT_TRUE(puffs().empty());

    // Every point taken: the fire's own spot, not the world's origin.
    std::vector<InteractionPointData> held;
    while (auto p = points->RequestInteractionPoint()) held.push_back(*p);
    ASSERT_EQ(held.size(), static_cast<std::size_t>(std::count(freeBefore.begin(), freeBefore.end(), true)));
    Unit& late = Spawn(0, {24.f, 0.f, 6.f}, R"({"type": "TeleportToCampfire"})");
    game->Frame();
    EXPECT_EQ(Root(late), TaskStatus::Success);
    EXPECT_LT(glm::distance(late.Position(), Campfire()), 1e-3f);
    // The two puffs of the pool again, each smoking from its new spot.
    EXPECT_EQ(puffs().size(), 2u);
    for (auto* ps : smoke())
        for (const auto& particle : ps->Particles()) EXPECT_LT(glm::distance(particle.position, ps->Object().GetTransform().Position()), 1.f);
    EXPECT_GT(glm::length(Campfire()), 1.f);
    for (const auto& p : held) p.Release();
}

// Beyond the first light the night zone drains 2 % of the maximum a second; back in the light
// the zone heals 5 % a second, and nothing drains there.
TEST_F(IslandSurvivors, ARealSurvivorLosesHealthInTheNightAndHealsBackInTheCampfireZone) {
    const std::string wait = R"({"type": "WaitFrame", "_count": 100000})";
    // South of the camp: in the night, and far from every enemy spawner.
    Unit& u = Spawn(0, {3.f, 0.f, -12.f}, wait, 200.f);
    ASSERT_GT(glm::distance(u.Position(), Campfire()), Facility(eFacilityType::CampFire).GetBalanceValue(eFormulaParams::Range));
    game->Advance(2.0);
    EXPECT_NEAR(Hp(u), 200.f - 2 * 4.f, 0.2f);

    u.Controllers().Move->TeleportTo(kNearFire);
    game->Advance(0.5);
    const float wounded = Hp(u);
    EXPECT_NEAR(wounded, 192.f, 0.2f);  // no drain in the light

    Run(u, R"({"type": "Sequence", "children": [{"type": "GetHealthStation"}, {"type": "RestoreHealth"}]})");
    game->Advance(0.5);
    EXPECT_NEAR(Hp(u), wounded + 0.5f * 10.f, 0.3f);
    game->Advance(0.4);
    EXPECT_EQ(Root(u), TaskStatus::Success);
    EXPECT_EQ(Hp(u), 200.f);
}

TEST_F(IslandSurvivors, IsUnlockedHoldsForAnUnlockedSurvivorOnly) {
    struct Case {
        int id;
        TaskStatus answer;
    };
    for (const Case c : {Case{0, TaskStatus::Success}, Case{1, TaskStatus::Failure}}) {
        SCOPED_TRACE(c.id);
        Unit& u = Spawn(c.id, kNearFire, R"({"type": "IsUnlocked"})");
        game->Frame();
        EXPECT_EQ(Root(u), c.answer);
    }
}

}  // namespace
}  // namespace campfire::unit_testing
