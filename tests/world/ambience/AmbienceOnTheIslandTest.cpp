#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "pickaxe/PickaxeModel.h"
#include "tests/harness/TestGame.h"
#include "world/ambience/GrassSpawner.h"
#include "world/ambience/MapEmbienceController.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The shipped island carries the ambience: grass over the island, rain everywhere but in the
// campfire's light, lightning and eyes away from the fire, and the shader globals set each frame.
TEST(AmbienceOnTheIsland, GrassRainLightningAndEyesKeepToTheirPlacesAroundTheCampfire) {
    auto game = TestGame::BootOnTheIsland();
    auto& scenes = game->Game().Runtime().Scenes();
    const auto controllers = scenes.FindObjectsOfType<MapEmbienceController>();
    ASSERT_EQ(controllers.size(), 1u);
    MapEmbienceController& ambience = *controllers.front();
    const auto grass = scenes.FindObjectsOfType<GrassSpawner>();
    ASSERT_EQ(grass.size(), 1u);
    ASSERT_NE(grass.front()->Renderer(), nullptr);
    EXPECT_GT(grass.front()->Renderer()->Instances().size(), 5000u);

    MapFacility* fire = game->Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire);
    ASSERT_NE(fire, nullptr);
    const glm::vec3 center = fire->Position();
    const float range = static_cast<float>(fire->GetBalanceValue(eFormulaParams::Range));
    ASSERT_GT(range, 1.f);

    // No drop, from where it starts to where it lands, comes within the light's range plus the
    // rain emitter's half size.
    const float rainFree = range + std::min(ambience._rainShapeScale.x, ambience._rainShapeScale.y) / 2.f;
    ASSERT_GT(rainFree, range);
    float nearestDrop = 1e9f, nearestBolt = 1e9f, nearestEyes = 1e9f;
    std::size_t mostDrops = 0;
    int boltFrames = 0, eyesFrames = 0;
    for (int frame = 0; frame < 60 * 16; ++frame) {
        game->Frame();
        for (const auto& p : ambience.Rain().Particles()) nearestDrop = std::min(nearestDrop, Flat(p.position, center));
        mostDrops = std::max(mostDrops, ambience.Rain().Alive());
        if (ambience.Lightning().Alive() > 0) {
            ++boltFrames;
            nearestBolt = std::min(nearestBolt, Flat(ambience.Lightning().Position(), center));
        }
        for (const auto& p : ambience.Eyes().Particles()) {
            ++eyesFrames;
            nearestEyes = std::min(nearestEyes, Flat(p.position, center));
        }
    }
    EXPECT_GT(mostDrops, 100u);
    EXPECT_GE(nearestDrop, rainFree);
    EXPECT_GT(boltFrames, 0) << "lightning struck within 16 s";
    EXPECT_GE(nearestBolt, range + ambience._lightningCampfireOffset);
    EXPECT_GT(eyesFrames, 0) << "eyes opened within 16 s";
    EXPECT_GE(nearestEyes, range + ambience._eyesCampfireOffset - 0.26f);

    // The shader globals: regular time runs with the unscaled clock.
    const auto& globals = engine::render::RenderWorld::Of(game->Game().Runtime()).Globals();
    const glm::vec4* time = globals.FindVector("_timeRegular");
    ASSERT_NE(time, nullptr);
    EXPECT_NEAR(time->y, game->Game().Runtime().Time().UnscaledTime(), 0.05f);
    EXPECT_NE(globals.FindVector("_cameraDirection"), nullptr);
}

// The expedition's mode switches the island's ambience off and on through the pickaxe model's
// activity event, as the mode commands raise it.
TEST(AmbienceOnTheIsland, TheAmbienceFallsSilentWhileThePickaxeModeIsActive) {
    auto game = TestGame::BootOnTheIsland();
    auto controllers = game->Game().Runtime().Scenes().FindObjectsOfType<MapEmbienceController>();
    ASSERT_EQ(controllers.size(), 1u);
    MapEmbienceController& ambience = *controllers.front();
    ASSERT_GT(ambience.Rain().Alive(), 0u) << "it rains on the island";

    auto& pickaxe = game->Model<PickaxeModel>();
    pickaxe.EnterPickaxeMode();
    EXPECT_TRUE(ambience.PickaxeActive());
    game->Advance(2.0);
    EXPECT_EQ(ambience.Rain().Alive() + ambience.Lightning().Alive() + ambience.Eyes().Alive(), 0u);

    pickaxe.ExitPickaxeMode();
    EXPECT_FALSE(ambience.PickaxeActive());
    game->Advance(1.0);
    EXPECT_GT(ambience.Rain().Alive(), 0u) << "the rain starts again";
}

}  // namespace

namespace {

// Where nothing draws the world (the headless game), no rain, lightning or eyes are made.
TEST(AmbienceOnTheIsland, NothingIsMadeWhereNothingDrawsTheWorld) {
    auto game = TestGame::BootOnTheIsland();
    auto& rt = game->Game().Runtime();
    auto controllers = rt.Scenes().FindObjectsOfType<MapEmbienceController>();
    ASSERT_EQ(controllers.size(), 1u);
    MapEmbienceController& ambience = *controllers.front();
    ASSERT_GT(ambience.Rain().Alive(), 0u) << "it rains on the island";
    ASSERT_EQ(rt.GetRenderer(), nullptr);
    rt.SetSkipUndrawn(true);
    std::size_t made = 0;
    for (int second = 0; second < 16; ++second) {
        game->Advance(1.0);
        if (second >= 3) made += ambience.Rain().Alive() + ambience.Lightning().Alive() + ambience.Eyes().Alive();
    }
    EXPECT_EQ(made, 0u) << "the drops of before have landed and none followed";
}

}  // namespace
