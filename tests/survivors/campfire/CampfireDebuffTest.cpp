/*
 * Drives the campfire's freeze through a booted game: the countdown, the pile, the tap collider
 * and the damage labels must follow the debuff time held in MapSlimesModel. The fixture builds the
 * component's scene objects by hand and wires its fields before it switches the root on. Tests
 * then set the debuff time or tap and advance the game in steps of 0.05 s, so the expected times
 * are counts of such steps.
 */
#include "engine/scene/Transform.h"
#include "survivors/campfire/CampfireDebuff.h"

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "tests/world/EconomyGame.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

struct Frozen : ::testing::Test {
    // Must stay above game: members are initialised in declaration order, and game's initialiser
    // calls setup.Boot().
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game = setup.Boot();
    CampfireDebuff* debuff = nullptr;
    engine::SceneObject* timer = nullptr;
    std::vector<engine::SceneObject*> piles;
    engine::Component* collider = nullptr;

    engine::SceneManager& Scenes() { return game->Game().Runtime().Scenes(); }
    MapSlimesModel& Slimes() { return game->Model<MapSlimesModel>(); }

    void SetUp() override {
        game->Model<MapFacilitiesModel>().RegisterFacility(eFacilityType::CampFire, nullptr);
        auto& root = Scenes().CreateObject("Debuff");
        // The root stays off until the fields are wired and the configuration is applied, so the
        // component is switched on with its timer, heights, labels and piles in place.
        root.SetActive(false);
        debuff = &root.AddComponent<CampfireDebuff>();
        timer = &Scenes().CreateObject("Timer", &root);
        debuff->_timerCanvas = timer;
        // Indexed from 0, so level 1 takes 1 and level 2 takes 2; three different values make a
        // wrong index visible.
        debuff->_heightForLevel = {0.5f, 1.f, 2.f};
        for (int i = 0; i < 3; ++i) {
            auto& label = Scenes().CreateObject("Label", &root);
            label.AddComponent<engine::Label>();
            label.AddComponent<engine::CanvasGroup>();
            label.SetActive(false);
            debuff->_damageLables.push_back(&label);
        }
        for (int i = 0; i < 3; ++i) piles.push_back(&Scenes().CreateObject("Pile", &root));
        debuff->_slimesForLevels = piles;
        collider = &root.AddComponent<engine::Label>();  // any component stands in for the collider's switch
        debuff->_tapCollider = collider;
        MapDataSlimesCommonJson common;  // open from level 1, a 30 s freeze, 1.5 s a tap
        common.Common.FeatureUnlockedAt = 1;
        common.Punishment.HealOnTapValue = 1.5f;
        common.Campfire = {{1, 30.f}};
        Slimes().ApplyConfigs(common, Slimes().Generation());
        root.SetActive(true);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Advance(0.05);
    }
};

TEST_F(Frozen, TheCountdownPileAndColliderFollowTheFreeze) {
    EXPECT_FALSE(timer->ActiveSelf());
    EXPECT_FLOAT_EQ(timer->GetTransform().LocalPosition().y, 1.f);  // indexed by the level
    EXPECT_FALSE(piles[1]->ActiveSelf());
    Slimes().cheats_SetDebuffTime(Slimes().DebuffTimeMax());
    Frames(6);
    EXPECT_TRUE(timer->ActiveSelf());
    EXPECT_TRUE(piles[1]->ActiveSelf());
    EXPECT_FALSE(piles[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(piles[1]->GetTransform().LocalScale().x, 1.f);
    EXPECT_TRUE(collider->Enabled());
    // Six frames of 0.05 s have used 0.3 of the 30 s, which leaves 29.7.
    EXPECT_NEAR(debuff->CountdownProgress(), 29.7f / 30.f, 0.01f);
    EXPECT_FALSE(debuff->CountdownText().empty());

    // The level-up ends the freeze early: by time alone about 29 s would still be left after the
    // 12 frames. The height checked below belongs to the new level.
    game->Model<MapFacilitiesModel>().UpgradeFacility(eFacilityType::CampFire);
    Slimes().CampfireLevelUp();
    Frames(12);
    EXPECT_FALSE(Slimes().IsDebuffActive());
    EXPECT_FALSE(timer->ActiveSelf());
    EXPECT_FALSE(piles[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(timer->GetTransform().LocalPosition().y, 2.f);  // moved to level 2's height
    EXPECT_TRUE(collider->Enabled());                                 // still on for 2 s
    // 12 and 32 frames make 2.2 s since the level-up, just past the 2 s for which the collider
    // stays on.
    Frames(32);
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(Frozen, TapsShortenTheFreezeAndReuseTheOldestLabel) {
    debuff->Clicked();  // not frozen: nothing at all
    EXPECT_EQ(debuff->LabelsInFlight(), 0u);
    Slimes().cheats_SetDebuffTime(Slimes().DebuffTimeMax());
    Frames(1);
    // Four taps for three labels: the last finds none free and takes back the oldest, so three are
    // in flight, not four. The taps remove 4 x 1.5 = 6 s, which leaves 30 - 0.05 - 6 = 23.95.
    for (int i = 0; i < 4; ++i) debuff->Clicked();
    EXPECT_NEAR(Slimes().DebuffTimeLeft(), 30.f - 0.05f - 6.f, 0.06f);
    EXPECT_EQ(debuff->LabelsInFlight(), 3u);
    EXPECT_EQ(debuff->FreeLabels(), 0u);
    EXPECT_EQ(debuff->_damageLables[0]->GetComponent<engine::Label>()->text, "-1.5s");
    Frames(20);  // inflate, stay and deflate are done
    EXPECT_EQ(debuff->LabelsInFlight(), 0u);
    EXPECT_EQ(debuff->FreeLabels(), 3u);
    EXPECT_EQ(CampfireDebuff::DamageText(2.f), "-2s");
}

TEST_F(Frozen, ATapPunchesTheCountdownAndThePilePlaysThePilesBurstAndFadesAWhiteLabel) {
    auto& holder = Scenes().CreateObject("Holder", &debuff->Object());
    debuff->_slimesHolder = &holder;
    // The burst is hung under the pile before the freeze starts, because the component takes up
    // the pile's particle system when that pile is shown.
    auto& burst = Scenes().CreateObject("Burst", piles[1]);
    auto& vfx = burst.AddComponent<engine::particles::ParticleSystem>();
    vfx.settings.burst = 6;
    vfx.settings.loop = false;
    auto* label = debuff->_damageLables[0];
    auto& group = *label->GetComponent<engine::CanvasGroup>();
    // Red beforehand, so that finding white after the tap proves the colour is reset.
    label->GetComponent<engine::Label>()->color = engine::Color{1.f, 0.f, 0.f, 1.f};
    Slimes().cheats_SetDebuffTime(Slimes().DebuffTimeMax());  // the pile of level 1 shows, and its burst becomes the tap's
    Frames(6);
    ASSERT_EQ(debuff->HitVfx(), &vfx);

    debuff->Clicked();
    auto& tweens = game->Game().Runtime().Tweens();
    EXPECT_TRUE(tweens.IsTweening(&timer->GetTransform())) << "the countdown is punched";
    EXPECT_TRUE(tweens.IsTweening(&holder.GetTransform())) << "so is the pile";
    EXPECT_TRUE(vfx.IsPlaying());
    EXPECT_EQ(label->GetComponent<engine::Label>()->color, engine::Color::White()) << "no colour left from before";
    Frames(2);
    EXPECT_NE(timer->GetTransform().LocalScale(), glm::vec3(1.f));
    EXPECT_FLOAT_EQ(group.alpha, 1.f);
    Frames(9);  // 0.55 s: deflating
    EXPECT_LT(group.alpha, 1.f);
    EXPECT_FALSE(tweens.IsTweening(&timer->GetTransform()));
    EXPECT_EQ(timer->GetTransform().LocalScale(), glm::vec3(1.f)) << "a punch ends where it began";
    EXPECT_EQ(holder.GetTransform().LocalScale(), glm::vec3(1.f));
}

}  // namespace
}  // namespace campfire
