#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "world/resources/ResourcesModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// A new player's first assignment, the cutscene seen and the first tutorial under way: the
// castaway waits at the fire's spot kept for the tutorial, walks from there to the wood the first
// light covers by a way that stays in that light, and his first load reaches the storage within
// seconds. A first haul through the dark stops the game for the night's warning before any wood
// is in, and sends him to the fire to heal on every trip.
TEST(FirstHaul, TheCastawaySentToWoodStaysInTheLightAndStoresHisFirstLoadWithinSeconds) {
    // Seeds that draw each of the fire's rest spots for a survivor placed at random.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto game = TestGame::BootOnTheIsland(TestGame::Options{.seed = seed, .preparedData = {TestGame::kOnTheIsland}, .tutorialsDone = false});
        ASSERT_TRUE(campfire::testing::AdvanceUntil(*game, 10.0, [&] { return campfire::testing::SurvivorUnit(*game, 0) != nullptr; }));
        auto& survivors = game->Model<SurvivorsModel>();
        auto& resources = game->Model<ResourcesModel>();
        ASSERT_EQ(resources.ResourceAmount(eResourceItem::Wood), 0);
        campfire::testing::AssignSurvivor(*game, 0, eResourceItem::Wood);
        const double sent = game->Game().Runtime().Time().Time();
        bool inTheDark = false;
        const bool stored = campfire::testing::AdvanceUntil(*game, 30.0, [&] {
            inTheDark = inTheDark || survivors.HasSurvivorsInDangerZone();
            return resources.ResourceAmount(eResourceItem::Wood) > 0;
        });
        ASSERT_TRUE(stored) << "no wood in half a minute";
        EXPECT_FALSE(inTheDark) << "the first haul went through the dark";
        EXPECT_LE(game->Game().Runtime().Time().Time() - sent, 10.0) << "the first load took too long to come in";
    }
}

}  // namespace
