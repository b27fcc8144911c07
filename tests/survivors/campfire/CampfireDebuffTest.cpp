#include "survivors/campfire/CampfireDebuff.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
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
        root.SetActive(false);
        debuff = &root.AddComponent<CampfireDebuff>();
        timer = &Scenes().CreateObject("Timer", &root);
        debuff->_timerCanvas = timer;
        debuff->_heightForLevel = {0.5f, 1.f, 2.f};
        for (int i = 0; i < 3; ++i) {
            auto& label = Scenes().CreateObject("Label", &root);
            label.AddComponent<engine::Label>();
            label.SetActive(false);
            debuff->_damageLables.push_back(&label);
        }
        for (int i = 0; i < 3; ++i) piles.push_back(&Scenes().CreateObject("Pile", &root));
        debuff->_slimesForLevels = piles;
        collider = &root.AddComponent<engine::Label>();  // any component stands in for the collider's switch
        debuff->_tapCollider = collider;
        Slimes().SetCampfireEntries({{1, 30.f, 1.5f}});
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
    Slimes().SlimeReachedCampfire();
    Frames(6);
    EXPECT_TRUE(timer->ActiveSelf());
    EXPECT_TRUE(piles[1]->ActiveSelf());
    EXPECT_FALSE(piles[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(piles[1]->GetTransform().LocalScale().x, 1.f);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_NEAR(debuff->CountdownProgress(), 29.7f / 30.f, 0.01f);
    EXPECT_FALSE(debuff->CountdownText().empty());

    game->Model<MapFacilitiesModel>().UpgradeFacility(eFacilityType::CampFire);
    Slimes().CampfireLevelUp();
    Frames(12);
    EXPECT_FALSE(Slimes().IsDebuffActive());
    EXPECT_FALSE(timer->ActiveSelf());
    EXPECT_FALSE(piles[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(timer->GetTransform().LocalPosition().y, 2.f);  // moved to level 2's height
    EXPECT_TRUE(collider->Enabled());                                 // still on for 2 s
    Frames(32);
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(Frozen, TapsShortenTheFreezeAndReuseTheOldestLabel) {
    debuff->Clicked();  // not frozen: nothing at all
    EXPECT_EQ(debuff->LabelsInFlight(), 0u);
    Slimes().SlimeReachedCampfire();
    Frames(1);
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

}  // namespace
}  // namespace campfire
