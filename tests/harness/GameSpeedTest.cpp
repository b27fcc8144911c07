#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameClock.h"
#include "game/Game.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"

namespace {

using campfire::Game;
using campfire::testing::TestGame;

// 60 Hz steps of game time played (50 s): a whole number of frames at each speed below. Long
// enough for the survivor to fell and store its first loads, and for frames run as one long step
// to lose work (they stored 24, 20, 12 and 4 wood at speed 1, 10, 60 and 250); the full hour is
// the speed benchmark's.
constexpr std::int64_t kStretchSteps = 3000;

struct Played {
    std::map<std::string, std::string> documents;
    double wood = 0.0;
    int nextDraw = 0;  // the game's generator after the play
};

// The prepared save of three unlocked survivors, the first sent to the wood, then `kStretchSteps`
// game steps in the frames `campfire --headless --speed K` runs (the wall clock held still, so
// only game time moves). The game quits, writing every record.
Played PlayAtSpeed(double speed, bool skipUndrawn = false) {
    TestGame::Options options;
    options.preparedData = {"SurvivorsUnlocked"};
    auto game = std::make_unique<TestGame>(options);
    game->Game().Runtime().SetSkipUndrawn(skipUndrawn);
    game->Game().Runtime().WallClock().Freeze(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
    game->Start();
    game->Advance(12.0);  // the island is up and its loading screen gone
    EXPECT_TRUE(game->StartSequenceFinished());
    campfire::testing::AssignSurvivor(*game, 0, campfire::eResourceItem::Wood);
    const std::int64_t frame = Game::HeadlessFrameMicros(speed);
    for (std::int64_t i = 0; i < kStretchSteps / static_cast<std::int64_t>(speed); ++i) game->Game().Tick(frame);
    Played run;
    run.wood = game->Model<campfire::ResourcesModel>().ResourceAmount(campfire::eResourceItem::Wood);
    run.nextDraw = game->Game().Runtime().GetRandom().Range(0, 1 << 30);
    game->Game().Quit();
    for (const auto& name : game->SaveDocumentsOnDisk()) run.documents[name] = game->SaveOnDisk(name).Text();
    return run;
}

// A headless frame at any --speed runs as the 60 Hz steps of the frames it spans, so the same save
// played for the same game time ends with the same documents at speed 1, 10, 60 and the highest
// allowed: no speed loses work or coins to long steps.
TEST(GameSpeed, TheSameSavePlayedAtEverySpeedEndsWithTheSameDocuments) {
    const Played reference = PlayAtSpeed(1.0);
    ASSERT_GT(reference.wood, 0.0) << "the survivor stored wood";
    ASSERT_FALSE(reference.documents.empty());
    for (const double speed : {10.0, 60.0, Game::kMaxSpeed}) {
        SCOPED_TRACE("--speed " + std::to_string(speed));
        const Played run = PlayAtSpeed(speed);
        EXPECT_EQ(run.wood, reference.wood);
        ASSERT_EQ(run.documents.size(), reference.documents.size());
        for (const auto& [name, text] : reference.documents) {
            const auto found = run.documents.find(name);
            ASSERT_NE(found, run.documents.end()) << name;
            EXPECT_EQ(found->second, text) << name;
        }
    }
}

// The game's own runs skip what only the screen shows for what nothing draws (poses, shader
// values, bars, the labels' pops): the same save then ends with the same documents and leaves the
// game's generator where a run that keeps all of it up leaves it.
TEST(GameSpeed, WhereNothingDrawsTheSameSaveEndsWithTheSameDocumentsAndDraws) {
    const Played kept = PlayAtSpeed(60.0);
    const Played skipped = PlayAtSpeed(60.0, true);
    ASSERT_GT(kept.wood, 0.0) << "the survivor stored wood";
    EXPECT_EQ(skipped.wood, kept.wood);
    EXPECT_EQ(skipped.nextDraw, kept.nextDraw);
    EXPECT_EQ(skipped.documents, kept.documents);
}

// The frame of a speed is that many 60 Hz frames, held within the speeds the command line
// allows; a long frame runs as equal steps of at most one 60 Hz frame and is drawn once, after
// its last step.
TEST(GameSpeed, ALongFrameRunsAsSixtyHertzStepsAndIsDrawnOnce) {
    EXPECT_EQ(Game::HeadlessFrameMicros(1.0), Game::kStepMicros);
    EXPECT_EQ(Game::HeadlessFrameMicros(60.0), 60 * Game::kStepMicros);
    EXPECT_EQ(Game::HeadlessFrameMicros(Game::kMaxSpeed), 250 * Game::kStepMicros);
    EXPECT_EQ(Game::HeadlessFrameMicros(Game::kMinSpeed), 2);

    TestGame game(TestGame::Options{});
    auto& clock = game.Game().Runtime().Time();
    int draws = 0;
    std::int64_t drawnAt = -1;
    game.Game().SetRenderHook([&] {
        ++draws;
        drawnAt = clock.UnscaledTimeMicros();
    });
    struct Case {
        std::int64_t frame;
        std::int64_t steps;
        float step;
    };
    for (const Case& c : {Case{Game::kStepMicros, 1, 1.f / 60.f}, Case{10 * Game::kStepMicros, 10, 1.f / 60.f},
                          Case{25'000, 2, 0.0125f}, Case{1'000, 1, 0.001f}}) {
        SCOPED_TRACE(c.frame);
        const std::int64_t frames = clock.FrameCount(), start = clock.UnscaledTimeMicros();
        draws = 0;
        game.Game().Tick(c.frame);
        EXPECT_EQ(clock.FrameCount() - frames, c.steps);
        EXPECT_EQ(clock.UnscaledTimeMicros() - start, c.frame) << "no time lost between the steps";
        EXPECT_NEAR(clock.UnscaledDeltaTime(), c.step, 1e-6f);
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(drawnAt, clock.UnscaledTimeMicros()) << "drawn after the last step";
    }
    game.Game().SetRenderHook({});
}

}  // namespace
