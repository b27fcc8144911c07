#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/InstancedRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameClock.h"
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
    auto game = TestGame::Boot();
    game->Advance(8.0);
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

    // A drop starts anywhere on its emitter's 4 x 4 square, whose corner keeps range + 2 from
    // the fire, and drifts half a metre while it falls.
    const float rainFree = range + 2.f - 4.f * std::sqrt(2.f) - 0.6f;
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

}  // namespace
