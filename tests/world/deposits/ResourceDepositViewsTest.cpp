/*
 * Drives deposit views on a bare runtime, with stock written straight into a save record in place
 * of real collecting. LookedDeposit builds the object tree and links record, deposit and visuals;
 * InitVisuals has to run before stock changes or hits mean anything. The first tests follow which
 * look is shown and how it is scaled, the later ones sample the hit animations tick by tick. Looks
 * are switched on the target objects while hits move the body beneath, so the two effects don't
 * write to the same transform.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/LogCapture.h"
#include "world/deposits/MapDeposit.h"
#include "world/deposits/BasicResourceVisuals.h"
#include "world/deposits/HerbsDeposit.h"
#include "world/deposits/StoneDeposit.h"
#include "world/deposits/TreeDeposit.h"

namespace campfire {
namespace {

// Tick takes microseconds, so a frame count times 0.01 is the elapsed time in seconds.
constexpr std::int64_t kFrame = 10'000;  // 10 ms

// A deposit object with looks 0..3 under it and a stock of 30.
struct LookedDeposit {
    // Each look is a target with a body under it, and only look 3 starts active, matching the full
    // stock of 30. The runtime must outlive this object, because root is a reference into its
    // scene.
    explicit LookedDeposit(engine::Runtime& rt) : root(rt.Scenes().CreateObject("Deposit")) {
        std::vector<VisualSet> sets;
        for (int level = 3; level >= 0; --level) {
            auto& target = rt.Scenes().CreateObject("Look" + std::to_string(level));
            target.SetParent(&root);
            auto& body = rt.Scenes().CreateObject("Body");
            body.SetParent(&target);
            target.SetActive(level == 3);
            sets.push_back({level, &target, &body, nullptr, nullptr});
        }
        save.Resources.push_back({eResourceItem::Wood, 30, 30});
        visuals = &root.AddComponent<BasicResourceVisuals>();
        visuals->SetVisuals(sets);
    }

    // The deposit was given the address of save, so changing the record is enough for it to see
    // the new stock; the view catches up only when UpdateVisuals is called.
    void Stock(int left) {
        save.Resources[0].ResourcesCurrent = left;
        visuals->UpdateVisuals();
    }
    engine::SceneObject& Target(int level) const { return *root.Find("Look" + std::to_string(level)); }
    // Returns each active look, highest first, so a test comparing it with a one-element list also
    // proves that the others are hidden.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int level = 3; level >= 0; --level)
            if (Target(level).ActiveSelf()) shown.push_back(level);
        return shown;
    }

    engine::SceneObject& root;
    // Declared before deposit, which keeps a pointer to it. For the same reason a LookedDeposit
    // must not be copied: the copy's deposit would still point at the first one's record.
    DepositSaveData save;
    MapDeposit deposit{eResourceDeposit::Tree, 1, nullptr, nullptr, &save};
    BasicResourceVisuals* visuals = nullptr;
};

engine::Runtime MakeRuntime() { return engine::Runtime{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}}; }

TEST(BasicResourceVisuals, TheLookFollowsTheStockRoundedUpAndAnEmptyMaximumIsTheEmptyLook) {
    struct Case {
        int current, max, maxLevel, level;
    };
    // The level is current / max * maxLevel rounded up, then held within 0 and maxLevel. For 11 of
    // 30 that is 1.1, so look 2; for 10 it is exactly 1, so look 1. Rounding up keeps the empty
    // look for a stock of nothing: even 1 of 30 shows look 1. Stock of 40 gives 4 and is held at
    // 3, -2 is held at 0, and a maximum of 0 skips the division.
    for (const Case& c : {Case{30, 30, 3, 3}, Case{29, 30, 3, 3}, Case{20, 30, 3, 2}, Case{11, 30, 3, 2}, Case{10, 30, 3, 1}, Case{1, 30, 3, 1},
                          Case{0, 30, 3, 0}, Case{0, 0, 3, 0}, Case{5, 0, 3, 0}, Case{-2, 30, 3, 0}, Case{40, 30, 3, 3}, Case{1, 2, 1, 1}})
        EXPECT_EQ(BasicResourceVisuals::LevelFor(c.current, c.max, c.maxLevel), c.level) << c.current << "/" << c.max;

    auto rt = MakeRuntime();
    LookedDeposit d(rt);
    d.visuals->InitVisuals(&d.deposit);
    EXPECT_EQ(d.visuals->LastLevel(), 3);
    EXPECT_EQ(d.Shown(), std::vector<int>{3}) << "a full deposit stays as authored";
    EXPECT_EQ(d.visuals->CurrentObject(), d.Target(3).Find("Body"));

    for (auto [left, look] : std::vector<std::pair<int, int>>{{29, 3}, {20, 2}, {1, 1}, {0, 0}}) {
        d.Stock(left);
        EXPECT_EQ(d.Shown(), std::vector<int>{look}) << left;
        EXPECT_EQ(d.visuals->CurrentObject(), d.Target(look).Find("Body"));
        if (look == 3) continue;  // 29 of 30 rounds up to the full look: nothing moved
        // No tick runs between the stock change and this check, so a falling stock must swap looks
        // at once, with no shrinking or growing in between.
        for (int level = 0; level <= 3; ++level)
            EXPECT_EQ(d.Target(level).GetTransform().LocalScale(), glm::vec3(level == look ? 1.f : 0.f)) << left << " look " << level;
    }

    // A record whose maximum is 0 shows the empty look.
    d.save.Resources[0] = {eResourceItem::Wood, 0, 0};
    d.Stock(0);
    EXPECT_EQ(d.Shown(), std::vector<int>{0});
}

TEST(BasicResourceVisuals, ARefillGrowsTheFullLookInAndKeepsTheLooksBetweenHidden) {
    auto rt = MakeRuntime();
    LookedDeposit d(rt);
    d.visuals->InitVisuals(&d.deposit);
    // Emptying first makes the next call a rise from look 0 straight to look 3, passing over 1 and
    // 2.
    d.Stock(0);
    d.Stock(30);
    EXPECT_EQ(d.Shown(), std::vector<int>{3});
    // The full look is active at once but starts from scale 0. After 13 ticks, 0.13 s, it must be
    // partly grown, and after 33 ticks, 0.33 s, it must be done.
    EXPECT_EQ(d.Target(3).GetTransform().LocalScale(), glm::vec3(0.f));
    for (int i = 0; i < 13; ++i) rt.Tick(kFrame);
    const float half = d.Target(3).GetTransform().LocalScale().x;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    for (int i = 0; i < 20; ++i) rt.Tick(kFrame);
    EXPECT_EQ(d.Target(3).GetTransform().LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(d.Target(2).GetTransform().LocalScale(), glm::vec3(0.f));
    EXPECT_FALSE(d.Target(2).ActiveSelf());
    EXPECT_FALSE(d.Target(1).ActiveSelf());
}

TEST(BasicResourceVisuals, WithoutLooksOrParticlesItSaysSoAndKeepsItsLook) {
    auto rt = MakeRuntime();
    testsupport::LogCapture log;
    auto& root = rt.Scenes().CreateObject("Bare");
    auto& shown = rt.Scenes().CreateObject("Shown");
    shown.SetParent(&root);
    auto& visuals = root.AddComponent<BasicResourceVisuals>();
    DepositSaveData save;
    save.Resources.push_back({eResourceItem::Stone, 10, 0});
    MapDeposit deposit(eResourceDeposit::Rocks, 1, nullptr, nullptr, &save);
    // Three calls in a row on a component without looks must produce one warning between them, and
    // the child object must stay visible although the record's maximum is 0.
    visuals.InitVisuals(&deposit);
    visuals.UpdateVisuals();
    visuals.PlayHitPartickles();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "has no looks authored"), 1);

    // Authored looks whose objects or particles are missing: the look that exists still works.
    auto& other = rt.Scenes().CreateObject("Authored");
    auto& full = rt.Scenes().CreateObject("Full");
    full.SetParent(&other);
    auto& authored = other.AddComponent<BasicResourceVisuals>();
    // The three lists are read side by side: look 1 is the object Full with its sparks, look 0 the
    // object Gone. Neither Gone nor the sparks exist, so each gap gets its own warning.
    authored._visualLevels = {1, 0};
    authored._visualTargets = {"Full", "Gone"};
    authored._visualVfx = {"Full/Sparks", ""};
    save.Resources[0] = {eResourceItem::Stone, 10, 10};
    authored.InitVisuals(&deposit);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "has no object \"Gone\""), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Warning, "hit particles \"Full/Sparks\""), 1);
    // The stock drops to the look whose object is missing. Full must still be hidden and the level
    // still recorded as 0, and playing hit particles must cope with having none.
    save.Resources[0].ResourcesCurrent = 0;
    authored.UpdateVisuals();
    authored.PlayHitPartickles();
    EXPECT_FALSE(full.ActiveSelf());
    EXPECT_EQ(authored.LastLevel(), 0);
}

// For a lean of 7 degrees away from +x this returns -sin(7°), about -0.122; upright gives 0.
float TiltTowardsX(const engine::SceneObject& o) {
    // Where the crown (local up) points: negative x leans away from a striker on +x.
    return (o.GetTransform().Rotation() * glm::vec3(0.f, 1.f, 0.f)).x;
}

TEST(ResourceDepositHits, ATreeLeansAwayFromItsStrikerThenBackPastUprightThenStandsStill) {
    // A bare runtime holds no deposits model, so the deposit component logs its absence; the test
    // declares that line as expected.
    testsupport::ExpectLog(R"(DEPOSITS :: Deposit finds no deposits model)");
    auto rt = MakeRuntime();
    LookedDeposit d(rt);
    auto& tree = d.root.AddComponent<TreeDeposit>();
    tree._visuals = d.visuals;
    d.visuals->InitVisuals(&d.deposit);
    auto& striker = rt.Scenes().CreateObject("Striker");
    auto& unit = striker.AddComponent<BasicResourceVisuals>();  // any component stands for the unit
    striker.GetTransform().SetPosition({3.f, 0.f, 0.f});
    rt.Tick(kFrame);
    // The reference stays good for the whole test because the stock, and with it the shown look,
    // doesn't change.
    auto& crown = *d.visuals->CurrentObject();
    tree.OnAnimationHitBy(&unit);
    float least = 0.f, most = 0.f;
    int frames = 0;
    // The limit of 100 frames ends the loop if the animation never stops; the frame count check
    // below then fails instead of the test hanging.
    for (; tree.IsHitAnimating() && frames < 100; ++frames) {
        rt.Tick(kFrame);
        least = std::min(least, TiltTowardsX(crown));
        most = std::max(most, TiltTowardsX(crown));
    }
    EXPECT_NEAR(least, -std::sin(glm::radians(7.f)), 1e-3f) << "7 degrees towards -x";
    EXPECT_NEAR(most, std::sin(glm::radians(3.f)), 1e-3f) << "3 degrees towards +x";
    // The three phases add up to 0.45 s, or 45 ticks of 10 ms. The tolerance of 2 allows for a
    // tick lost where a phase begins or ends.
    EXPECT_NEAR(frames, 46, 2) << "0.15 + 0.2 + 0.1 s";
    EXPECT_NEAR(glm::dot(crown.GetTransform().Rotation(), glm::quat(1.f, 0.f, 0.f, 0.f)), 1.f, 1e-6f);
    // Struck from where it stands: no way to lean, no NaN.
    EXPECT_EQ(TreeDeposit::Tilt({1.f, 0.f, 1.f}, {1.f, 0.f, 1.f}, 7.f), glm::quat(1.f, 0.f, 0.f, 0.f));

    // A second strike mid-way starts again from upright: the first routine never finishes.
    tree.OnAnimationHitBy(&unit);
    for (int i = 0; i < 20; ++i) rt.Tick(kFrame);
    tree.OnAnimationHitBy(&unit);
    // Twenty ticks into the first strike, the second must put the crown back near upright. The
    // bound reaches to about -0.062, well short of the full lean of -0.122.
    EXPECT_NEAR(TiltTowardsX(crown), -std::sin(glm::radians(7.f)) * 0.1f, 0.05f) << "restarted from the reset pose";
    frames = 0;
    for (; tree.IsHitAnimating() && frames < 100; ++frames) rt.Tick(kFrame);
    // A full count of about 46 from the second strike shows that the routine began anew and didn't
    // just play out the 25 or so frames the first had left.
    EXPECT_NEAR(frames, 46, 2);
}

TEST(ResourceDepositHits, StonesSquashWithALiftAndHerbsSquashInPlace) {
    testsupport::ExpectLog(R"(DEPOSITS :: Deposit finds no deposits model)");
    struct Case {
        bool herbs;
        glm::vec3 squash, stretch;
        float lift;
    };
    for (const Case& c : {Case{false, {1.1f, 0.8f, 1.1f}, {0.9f, 1.2f, 0.9f}, 0.25f}, Case{true, {1.f, 0.9f, 1.f}, {1.f, 1.1f, 1.f}, 0.f}}) {
        SCOPED_TRACE(c.herbs ? "herbs" : "stone");
        auto rt = MakeRuntime();
        LookedDeposit d(rt);
        // HerbsDeposit derives from StoneDeposit, so both cases run through one reference and
        // differ only in the expected squash, stretch and lift.
        StoneDeposit& deposit = c.herbs ? d.root.AddComponent<HerbsDeposit>() : d.root.AddComponent<StoneDeposit>();
        deposit._visuals = d.visuals;
        d.visuals->InitVisuals(&d.deposit);
        rt.Tick(kFrame);
        auto& body = *d.visuals->CurrentObject();
        // An offset is planted so the reset can be seen: the hit must clear it at once, before any
        // tick. The striker is null because a squash has no direction.
        body.GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
        deposit.OnAnimationHitBy(nullptr);
        EXPECT_EQ(body.GetTransform().LocalPosition(), glm::vec3(0.f)) << "reset at the start";
        glm::vec3 flattest(1.f), tallest(1.f);
        float highest = 0.f;
        for (int i = 0; deposit.IsHitAnimating() && i < 100; ++i) {
            rt.Tick(kFrame);
            const auto s = body.GetTransform().LocalScale();
            // The whole scale is stored at the lowest and highest y, so the x and z checked below
            // come from the same frame as the peak.
            if (s.y < flattest.y) flattest = s;
            if (s.y > tallest.y) tallest = s;
            highest = std::max(highest, body.GetTransform().LocalPosition().y);
        }
        // The margins are tight although the pose is only sampled every 10 ms, so some tick has to
        // land exactly on each extreme pose.
        EXPECT_NEAR(flattest.y, c.squash.y, 1e-4f);
        EXPECT_NEAR(flattest.x, c.squash.x, 1e-4f);
        EXPECT_NEAR(tallest.y, c.stretch.y, 1e-4f);
        EXPECT_NEAR(tallest.z, c.stretch.z, 1e-4f);
        EXPECT_NEAR(highest, c.lift, 1e-4f);
        // The body ends at unit scale and at the origin of its target, not at the planted offset
        // of 0.5.
        EXPECT_EQ(body.GetTransform().LocalScale(), glm::vec3(1.f));
        EXPECT_EQ(body.GetTransform().LocalPosition(), glm::vec3(0.f));
    }
}

}  // namespace
}  // namespace campfire
