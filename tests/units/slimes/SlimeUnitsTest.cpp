/*
 * Boots the game on the island with a small table of slime kinds and a fixed coin price, then
 * follows single slimes through taps, damage, fading and death. The fixture applies the configs
 * before a test body runs, and Make brings a slime out of a portal in zone 0. The tests then act
 * on it through its tap component or its stats, and move game time on with Advance or Frame.
 * Results are read back from the slimes model, the storage, the scene and the HUD signal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "core/pools/IPoolService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "tests/harness/TestGame.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "units/ai/tasks/rewards/IRewardPrices.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitHealthbar.h"
#include "units/healthbars/HealthbarController.h"
#include "units/healthbars/UnitHealthbarSlime.h"
#include "units/core/UnitStats.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/SlimePortal.h"
#include "units/slimes/SlimeSpawnZone.h"
#include "units/slimes/UnitSlimeNinja.h"
#include "units/taps/UnitTapSlime.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

// A fixed reference price for the coin tests.
class FixedPrices : public IRewardPrices {
public:
    // The injector is accepted and ignored: these prices depend on no other part of the game.
    explicit FixedPrices(engine::di::Injector&) {}
    std::optional<double> ReferencePrice() const override { return price; }
    float LootLuck() const override { return 0.f; }
    float EnemyLootBoost() const override { return 1.f; }
    // Static and mutable, so one value serves every instance and outlasts each test's game. A test
    // that changed it would have to put 10 back for the tests after it.
    static inline std::optional<double> price = 10.0;
};

// Builds one row of the units table, with a constant formula for each listed stat. A stat left out
// gets no formula at all, which is how a test reaches the model's fallback values.
SlimeUnitsInfo Kind(eSlimeType type, std::vector<std::pair<eUnitStats, double>> stats) {
    SlimeUnitsInfo u;
    u.Type = type;
    for (auto [stat, value] : stats) {
        UnitStatBalanceFormula f;
        f.Param = stat;
        f.FormulaType = eFormulaType::Static_A;
        f.A = value;
        // A stat listed twice keeps its first value, because try_emplace leaves an existing entry
        // alone.
        u.Formulas.try_emplace(stat, f);
    }
    return u;
}

// Slimes made by the island's own open zone from the shipped templates, out of a real portal.
struct SlimeUnits : ::testing::Test {
    std::unique_ptr<testing::TestGame> game;

    void SetUp() override {
        testing::TestGame::Options o;
        o.configure = [](GameBindings& b) { b.Model<IRewardPrices, FixedPrices>(); };
        game = testing::TestGame::BootOnTheIsland(std::move(o));
        MapDataSlimesCommonJson common;
        common.Common.FeatureUnlockedAt = 1;
        MapDataSlimesGenerationJson g;
        // Regular lacks a Reward as well, so this one kind covers both fallbacks tested below: a
        // health of 1 and a reward multiplier of 0.1.
        g.Units = {Kind(eSlimeType::Regular, {{eUnitStats::Speed, 0.2}}),  // no Health entry
                   Kind(eSlimeType::Big, {{eUnitStats::Health, 10}, {eUnitStats::Speed, 0.2}, {eUnitStats::Reward, 0.23}}),
                   Kind(eSlimeType::Ninja, {{eUnitStats::Health, 4}, {eUnitStats::Speed, 0.2}})};
        Slimes().ApplyConfigs(common, g);
    }
    MapSlimesModel& Slimes() { return game->Model<MapSlimesModel>(); }
    SlimeSpawnZone& Zone() {
        for (auto* o : game->Game().Runtime().Scenes().FindObjectsOfType<SlimeSpawnZone>())
            if (o->ZoneID() == 0) return *o;
        // The reference return cannot express "not found", so a missing zone ends the test here.
        throw "no zone 0";
    }
    // Each call also moves the whole game on by 0.6 s, so slimes made earlier walk and age
    // meanwhile: after two calls the first slime has had 1.2 s. The game keeps ownership of the
    // returned unit.
    Unit& Make(eSlimeType type) {
        auto& zone = Zone();
        // Later calls reuse the portal while the zone still has one.
        if (zone.GetPortals().empty()) zone.SpawnPortal(MapPortalInfo{}, false);
        Unit* u = zone.SpawnSlime(*zone.GetPortals().front(), type);
        game->Advance(0.6);  // out of the portal
        return *u;
    }
};

TEST_F(SlimeUnits, StatsComeFromTheKindsTableOverOneHealthAndOneSpeed) {
    Unit& regular = Make(eSlimeType::Regular);
    Unit& big = Make(eSlimeType::Big);
    EXPECT_EQ(regular.Controllers().Stats->GetStat(eUnitStats::Health).Max, 1.f);
    EXPECT_EQ(regular.Controllers().Stats->GetStat(eUnitStats::Speed).Max, 0.2f);
    EXPECT_EQ(big.Controllers().Stats->GetStat(eUnitStats::Health).Max, 10.f);
    EXPECT_EQ(big.UniqID, 1);
    EXPECT_EQ(Slimes().ActiveSlimes(), 2);
    EXPECT_FLOAT_EQ(Slimes().GetRewardMultiplier(eSlimeType::Regular), 0.1f);  // no Reward entry
}

TEST_F(SlimeUnits, ATapTakesOneHealthSquashesTheBodyAndAtZeroTheSlimeBurstsAndPays) {
    Unit& big = Make(eSlimeType::Big);
    auto* tap = big.Object().GetComponentInChildren<UnitTapSlime>();
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(tap->_squishTransform, nullptr);
    tap->Clicked();
    EXPECT_EQ(big.Controllers().Stats->HpCurrent(), 9.f);
    // Its bar pops a "-1" of its own.
    auto* bar = big.Object().GetComponentInChildren<UnitHealthbarSlime>(true);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->_healthbar, nullptr);
    EXPECT_EQ(bar->_healthbar->ActiveDamage(), 1u);
    int minusOne = 0;
    // The null check comes first so that a set without a label is not dereferenced; each match
    // adds 1 to the count.
    for (const auto& set : bar->_healthbar->_damageLables) minusOne += set.Text && set.Text->text == "-1";
    EXPECT_EQ(minusOne, 1);
    // The tween is looked up by the address of the transform it moves, so this must be the very
    // transform the tap squashes.
    EXPECT_TRUE(game->Game().Runtime().Tweens().IsTweening(&tap->_squishTransform->GetTransform()));

    // 10 × 0.23 = 2.3 coins: 3, in 3 particles, credited once at the burst.
    std::vector<HUDParticleAnimationParameters> flights;
    auto& signal = game->Model<ShowHUDParticleAnimationSignal>();
    // Listening starts with the slime at 9 health, so the killing tap and the burst after it are
    // both covered.
    auto heard = signal.AddListener([&](const HUDParticleAnimationParameters& p) { flights.push_back(p); });
    const double before = game->Model<StorageModel>().Peek(eStorageItem::Soft);
    // With the first tap this makes ten, one for each point of health, so the last of them kills.
    for (int i = 0; i < 9; ++i) tap->Clicked();
    EXPECT_TRUE(big.IsDead());
    // Longer than the 2 s limit for a burst without a death signal, so the payment is due
    // whichever way the burst comes.
    game->Advance(2.5);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].ParticlesNumber, 3);
    EXPECT_EQ(flights[0].ActionValue, 3.0);
    EXPECT_EQ(game->Model<StorageModel>().Peek(eStorageItem::Soft), before + 3.0);
    EXPECT_EQ(Slimes().ActiveSlimes(), 0);
    // The listener writes into the local vector, so it is let go while that vector still exists;
    // the game outlives the test body.
    heard.Reset();
}

// The slimes' tutorial marks a slime that may already have been tapped: a tap reaches the
// marker put on it since, and skips it while it is hidden.
TEST_F(SlimeUnits, ATapReachesATutorialMarkerPutOnTheSlimeAfterEarlierTaps) {
    Unit& big = Make(eSlimeType::Big);
    auto* tap = big.Object().GetComponentInChildren<UnitTapSlime>();
    ASSERT_NE(tap, nullptr);
    // This tap runs before there is a marker. If its empty search result were kept for good, the
    // next tap would miss the marker made below.
    tap->Clicked();
    auto& marker = game->Game().Runtime().Scenes().CreateObject("marker", &big.Object());
    auto& handler = marker.AddComponent<TutorialButtonsHandler>();
    int heard = 0;
    handler.SubscribeOnClickAction([&] { ++heard; });
    tap->Clicked();
    EXPECT_EQ(heard, 1);
    marker.SetActive(false);
    tap->Clicked();
    EXPECT_EQ(heard, 1) << "a hidden marker takes no tap";
    marker.SetActive(true);
    // The count goes from 1 to 2, not 3: the tap made while the marker was hidden is not delivered
    // late.
    tap->Clicked();
    EXPECT_EQ(heard, 2);
}

// A tap keeps the marker it found: after each change of markers on two slimes (the game makes
// them under a slime and destroys them), a tap on either reaches exactly the marker a fresh
// search under that slime finds.
TEST_F(SlimeUnits, ATapReachesTheMarkerAFreshSearchFindsAfterEachChangeOfMarkers) {
    Unit& a = Make(eSlimeType::Big);
    Unit& b = Make(eSlimeType::Big);
    auto& scenes = game->Game().Runtime().Scenes();
    // Clicks by handler address. A handler gets an entry at its first click, so the comparisons
    // below read a missing entry as 0.
    std::map<const TutorialButtonsHandler*, int> heard;
    engine::SceneObject* first = nullptr;
    const auto mark = [&](engine::SceneObject& on, const char* name) {
        auto& holder = scenes.CreateObject(name, &on);
        auto& handler = holder.AddComponent<TutorialButtonsHandler>();
        // The handler's address is captured by value because the local reference ends with this
        // call; the map is shared by reference with the checks below.
        handler.SubscribeOnClickAction([&heard, h = &handler] { ++heard[h]; });
        return &holder;
    };
    // Gives the slime's first child, or its own object if it has none. The written return type
    // matters: without it the lambda would return a copy instead of the scene's object.
    const auto body = [](Unit& u) -> engine::SceneObject& {
        return u.Object().Children().empty() ? u.Object() : *u.Object().Children().front();
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other and must stay in this order: the second sets the pointer that
    // the fourth and fifth use. After the third, the first slime carries two markers and a tap may
    // reach just one.
    const std::vector<Step> steps = {
        {"no marker yet", [] {}},
        {"a marker made deep in the first slime", [&] { first = mark(body(a), "first"); }},
        {"a marker made on the first slime's own object", [&] { mark(a.Object(), "own"); }},
        {"the deep marker moved off the slimes", [&] { first->SetParent(nullptr); }},
        {"the moved marker destroyed", [&] {
             first->Destroy();
             // A frame runs so that the destruction is carried out before the next taps.
             game->Frame();
         }},
        {"a marker made on the second slime", [&] { mark(body(b), "second"); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Each slime is tapped once a step, six times in all, so with 10 health both still live at
        // the end.
        for (Unit* slime : {&a, &b}) {
            const auto* fresh = slime->Object().GetComponentInChildren<TutorialButtonsHandler>(true);
            // Counts carry over between steps, so each tap is judged by its difference from this
            // copy. That also holds if a new handler lands at a destroyed one's address.
            const auto before = heard;
            slime->Object().GetComponentInChildren<UnitTapSlime>()->Clicked();
            for (const auto& [handler, count] : heard)
                EXPECT_EQ(count - (before.count(handler) ? before.at(handler) : 0), handler == fresh ? 1 : 0);
            // The loop above sees only handlers that have an entry. A marker that never heard its
            // tap would slip past it, and is caught here as 0 against 1.
            if (fresh) {
                EXPECT_EQ(heard[fresh], (before.count(fresh) ? before.at(fresh) : 0) + 1);
            }
        }
    }
}

TEST_F(SlimeUnits, ABurstComesAtTheDeathSignalOrTwoSecondsWithoutOne) {
    Unit& regular = Make(eSlimeType::Regular);
    // One point is the whole fallback health of a Regular, so this hit kills.
    regular.Controllers().Stats->HitUnit(1.f);
    // The shipped death sends its signal near its end (0.57 s): the burst 0.1 s later.
    double alive = 0;
    // Time is counted as 1/60 s a frame. The 3 s cap ends the wait if no burst comes, and the
    // upper bound below then fails.
    while (Slimes().ActiveSlimes() > 0 && alive < 3.0) {
        game->Frame();
        alive += 1.0 / 60;
    }
    // 0.57 + 0.1 = 0.67 s lies inside these bounds, well short of the 2 s limit.
    EXPECT_GT(alive, 0.6);
    EXPECT_LT(alive, 0.8);
    // The splash plays where the slime was, from the game's pool, and goes back a second later.
    const auto splashes = [&] {
        int n = 0;
        for (auto* p : game->Game().Runtime().Scenes().FindObjectsOfType<engine::particles::ParticleSystem>())
            n += p->Object().Name() == "Goo" && p->Object().Parent() && p->Object().Parent()->Name() == "VFX_SlimeExplosion";
        return n;
    };
    EXPECT_EQ(splashes(), 1) << "it burst";
    game->Advance(1.5);
    EXPECT_EQ(splashes(), 0) << "the splash went back to the pool";

    // A figure whose animator stands still sends no signal: the burst comes at the 2 s limit.
    Unit& still = Make(eSlimeType::Regular);
    ASSERT_NE(still.Controllers().Animate, nullptr);
    ASSERT_NE(still.Controllers().Animate->_animator, nullptr);
    // Switched off before the hit, so the death animation cannot reach the point that sends the
    // signal.
    still.Controllers().Animate->_animator->SetEnabled(false);
    still.Controllers().Stats->HitUnit(1.f);
    alive = 0;
    while (Slimes().ActiveSlimes() > 0 && alive < 3.0) {
        game->Frame();
        alive += 1.0 / 60;
    }
    // At 60 frames a second the bounds allow about 3 frames before the 2 s limit and 12 after it.
    EXPECT_GT(alive, 1.95);
    EXPECT_LT(alive, 2.2);
}

TEST_F(SlimeUnits, AFadedNinjaCannotBeTappedAndAHitShowsItAgain) {
    Unit& ninja = Make(eSlimeType::Ninja);
    auto* fade = ninja.Object().GetComponentInChildren<UnitSlimeNinja>();
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->_clicker, nullptr);
    EXPECT_FALSE(fade->IsFaded());
    // With the 0.6 s spent in Make, the ninja is now 3.8 s past its spawn.
    game->Advance(3.2);
    EXPECT_TRUE(fade->IsFaded());
    EXPECT_FALSE(fade->_clicker->Enabled());
    // The shared template materials stay as they were: only this slime's copies fade, the dark
    // shell that outlines the body with them, so nothing of a faded ninja stays on the grass.
    std::set<std::string> faded;
    for (const auto& [renderer, copy] : fade->ReplacedMaterials()) {
        EXPECT_NE(copy.get(), renderer->SharedMaterial());
        const glm::vec4* alpha = copy->properties.Find("_AlphaModifier");
        ASSERT_NE(alpha, nullptr) << copy->name;
        EXPECT_FLOAT_EQ(alpha->x, 0.f) << copy->name;
        faded.insert(copy->name);
    }
    // The set folds renderers that share a material name into one entry. It also fails if no
    // material was replaced, a case the loop above would pass without a check.
    EXPECT_EQ(faded, (std::set<std::string>{"unit", "unit_outline"}));
    // One of 4 health: the ninja survives, so it reappears because of the hit and not its death.
    // No time passes before the checks, so the change must happen within the call.
    ninja.Controllers().Stats->HitUnit(1.f);
    EXPECT_FALSE(fade->IsFaded());
    EXPECT_TRUE(fade->_clicker->Enabled());
    Unit& regular = Make(eSlimeType::Regular);
    EXPECT_EQ(regular.Object().GetComponentInChildren<UnitSlimeNinja>(), nullptr);
}

}  // namespace
}  // namespace campfire
