/*
 * Builds health bar views by hand and checks, frame by frame, what their labels, bar and colours
 * show. A test calls Build to get a live view, pushes amounts, effects or progress into it, steps
 * time, then reads the scene objects or the view's own counters. BarRig keeps the label holders in
 * the order the view received them, so damage[0] is the first label the view can use. The later
 * tests hang a view on a unit and reach it through the unit's healthbar slot, so hits on the stats
 * drive the bar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/format/TextFormatterExtensions.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/units/core/UnitRig.h"
#include "ui/widgets/UIProgressBar.h"
#include "units/healthbars/HealthbarEnemyController.h"
#include "units/healthbars/HealthbarSlimeController.h"
#include "units/healthbars/HealthbarSurvivorController.h"
#include "units/healthbars/UnitHealthbarEnemy.h"
#include "units/healthbars/UnitHealthbarSlime.h"
#include "units/core/UnitStats.h"

namespace campfire::unit_testing {
namespace {

const engine::Color kRed{1.f, 0.f, 0.f, 1.f};
const engine::Color kGold{1.f, 0.8f, 0.f, 1.f};

// A bar built as its template would be: the bar's group with a progress bar, and label holders
// with a group and a text each.
struct BarRig : UnitRig {
    engine::SceneObject* root = nullptr;
    std::vector<engine::SceneObject*> damage;
    std::vector<engine::SceneObject*> effects;

    // The root stays off until the view's fields are filled, so whatever runs on activation finds
    // them set. Build overwrites root but appends to damage and effects, so a test that builds a
    // second bar clears both lists first, or index 0 would still mean a label of the old bar.
    template <class T>
    T& Build(int damageLabels = 3, int effectLabels = 2) {
        root = &rt->Scenes().CreateObject("Healthbar");
        root->SetActive(false);
        auto& view = root->AddComponent<T>();
        auto& group = rt->Scenes().CreateObject("Bar", root);
        view._canvasGroup = &group.AddComponent<engine::CanvasGroup>();
        view._progressbar = &rt->Scenes().CreateObject("Fill", &group).template AddComponent<UIProgressBar>();
        view._level = &rt->Scenes().CreateObject("Level", &group).template AddComponent<engine::Label>();
        // Makes n label holders and records each in two lists at once: the set the view works with
        // and the object the test looks at. Both get the same order, which lets a test say which
        // label the view picked.
        auto holders = [&](const char* name, int n, std::vector<engine::SceneObject*>& made, std::vector<TextSet>& sets) {
            for (int i = 0; i < n; ++i) {
                auto& h = rt->Scenes().CreateObject(name + std::to_string(i), root);
                TextSet set{&h.GetTransform(), &rt->Scenes().CreateObject("Text", &h).template AddComponent<engine::Label>(),
                            &h.AddComponent<engine::CanvasGroup>()};
                sets.push_back(set);
                made.push_back(&h);
            }
        };
        holders("Damage_", damageLabels, damage, view._damageLables);
        holders("Effect_", effectLabels, effects, view._effectsLables);
        // The order matters: the first entry is also the colour of effects that have no entry of
        // their own. The four colours are the gradient's corners, so Critical is gold in the first
        // two and red in the last two.
        view._effectColors = {EffectColor{eSpecialEffect::Undefined, kRed, kRed, kRed, kRed},
                              EffectColor{eSpecialEffect::Critical, kGold, kGold, kRed, kRed}};
        root->SetActive(true);
        return view;
    }
    // Reads the object's own flag, not that of its parents, so a label's state can be told apart
    // from the root being switched off.
    static bool Shown(engine::SceneObject* o) { return o->ActiveSelf(); }
    // The text sits on a child of the holder, so the search has to go down from it.
    static std::string Text(engine::SceneObject* o) { return o->GetComponentInChildren<engine::Label>(true)->text; }
    int ShownCount(const std::vector<engine::SceneObject*>& labels) const {
        int n = 0;
        for (auto* o : labels) n += Shown(o) ? 1 : 0;
        return n;
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, as a
    // product that came out as 17.9999 would otherwise be cut to 17.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

TEST_F(BarRig, AnEnemysLabelsStartFourTenthsOfASecondApartAndASlimesTogether) {
    auto& enemy = Build<HealthbarEnemyController>();
    // The last argument picks the sign: true reads as a loss, "-12", and false as a gain, "+3".
    // The amount itself is passed as positive.
    enemy.PushDamageLabel(12, eSpecialEffect::Undefined, true);
    enemy.PushDamageLabel(3, eSpecialEffect::Undefined, false);
    enemy.PushDamageLabel(7, eSpecialEffect::Critical, true);
    EXPECT_EQ(ShownCount(damage), 1);  // the first at once
    EXPECT_EQ(Text(damage[0]), "-12");
    // These waits bracket the 0.4 s spacing. 18 frames is 0.3 s, too early for the second label; 9
    // more make 0.45 s, just past it. The 24 after that reach 0.85 s, past the third label's start
    // at 0.8 s.
    Seconds(0.3f);
    EXPECT_EQ(ShownCount(damage), 1);
    Seconds(0.15f);
    EXPECT_TRUE(Shown(damage[1]));
    EXPECT_EQ(Text(damage[1]), "+3");
    Seconds(0.4f);
    EXPECT_TRUE(Shown(damage[2]));
    EXPECT_EQ(Text(damage[2]), "-7");
    // Each label takes its effect's whole gradient, gold over red for a critical hit.
    const engine::Label* crit = damage[2]->GetComponentInChildren<engine::Label>(true);
    EXPECT_TRUE(crit->useGradient);
    EXPECT_EQ(crit->gradient, (engine::ColorGradient{kGold, kGold, kRed, kRed}));
    EXPECT_EQ(crit->color, engine::Color::White()) << "the gradient tints the authored colour";
    EXPECT_EQ(damage[1]->GetComponentInChildren<engine::Label>(true)->gradient, (engine::ColorGradient{kRed, kRed, kRed, kRed}));
    Seconds(1.f);
    EXPECT_EQ(ShownCount(damage), 0);
    EXPECT_EQ(enemy.ActiveDamage(), 0u);  // each went back to the free pool

    damage.clear();
    effects.clear();
    auto& slime = Build<HealthbarSlimeController>();
    slime.PushDamageLabel(1, eSpecialEffect::Undefined, true);
    slime.PushDamageLabel(1, eSpecialEffect::Undefined, true);
    slime.PushDamageLabel(1, eSpecialEffect::Undefined, true);
    EXPECT_EQ(ShownCount(damage), 3);
    // Effect names of a slime still wait their turn.
    slime.PushSpecial(eSpecialEffect::Stun);
    slime.PushSpecial(eSpecialEffect::Posion);
    EXPECT_EQ(ShownCount(effects), 1);
    EXPECT_EQ(Text(effects[0]), "STUN");
    Seconds(0.45f);
    // Reading the second effect label after 27 frames, 0.45 s, shows that effect names keep the
    // 0.4 s spacing even where damage labels do not.
    EXPECT_EQ(Text(effects[1]), "POISON");
    EXPECT_TRUE(Shown(effects[1]));
}

// The text of the last amount is kept: each label still reads what the amount formats to now.
TEST_F(BarRig, EachLabelReadsItsOwnAmountWhenAmountsRepeatOrChange) {
    // With three damage labels and ten pushes, labels are reused from the fourth push on, so a
    // label's old text must be replaced rather than trusted.
    auto& bar = Build<HealthbarSlimeController>(3, 1);
    // The amounts are picked to trip a kept text: the same amount twice, the same amount with the
    // other sign, two close amounts, and 0.0 beside -0.0, which compare equal. The sign shown
    // comes from the flag, so -0.0 with true still has a single minus.
    const std::pair<double, bool> pushes[] = {{1, true},    {1, true},       {1, false},  {2.5, false}, {1, true},
                                              {1500, true}, {1500.4, true},  {0.0, true}, {-0.0, true}, {1e6, true}};
    for (std::size_t i = 0; i < std::size(pushes); ++i) {
        const auto [amount, negative] = pushes[i];
        SCOPED_TRACE(std::to_string(i) + ": " + std::to_string(amount));
        bar.PushDamageLabel(amount, eSpecialEffect::Undefined, negative);
        // No frame passes between pushes, so labels are taken in turn: push 4 lands on damage[4 %
        // 3], which is damage[1].
        EXPECT_EQ(Text(damage[i % damage.size()]),
                  std::string(negative ? "-" : "+") + TextFormatterExtensions::exToIdleFormat(amount, 1, 1));
    }
}

TEST_F(BarRig, WithEveryLabelBusyTheOldestIsCutShortAndUsedAgain) {
    auto& bar = Build<HealthbarSlimeController>(2, 1);
    bar.PushDamageLabel(1, eSpecialEffect::Undefined, true);
    bar.PushDamageLabel(2, eSpecialEffect::Undefined, true);
    // Five frames let both labels grow, so that a restarted pop can be told from one that simply
    // went on.
    Frames(5);
    bar.PushDamageLabel(3, eSpecialEffect::Undefined, true);
    EXPECT_EQ(Text(damage[0]), "-3");
    EXPECT_EQ(Text(damage[1]), "-2");
    // The count stays at two because the reused label leaves the active ones before it joins them
    // again.
    EXPECT_EQ(bar.ActiveDamage(), 2u);
    // The reused label restarted its pop: it is small again, the other one is grown.
    EXPECT_LT(damage[0]->GetTransform().LocalScale().x, damage[1]->GetTransform().LocalScale().x);
}

TEST_F(BarRig, APushWhileTheViewIsOffIsDroppedAndADisableForgetsTheQueue) {
    auto& bar = Build<HealthbarEnemyController>();
    root->SetActive(false);
    bar.PushDamageLabel(5, eSpecialEffect::Undefined, true);
    bar.PushSpecial(eSpecialEffect::Dodge);
    root->SetActive(true);
    // A second is long enough for a wrongly kept push to come out of the queue and show.
    Seconds(1.f);
    EXPECT_EQ(ShownCount(damage), 0);
    EXPECT_EQ(ShownCount(effects), 0);

    // The first of the three shows at once and the other two wait, hence a queue of two.
    for (int i = 0; i < 3; ++i) bar.PushDamageLabel(i + 1, eSpecialEffect::Undefined, true);
    EXPECT_EQ(bar.QueuedDamage(), 2u);
    root->SetActive(false);  // back to the pool mid-fight
    root->SetActive(true);
    // Switching off empties the queue and also hides the label that was already showing, so a bar
    // taken up again starts with nothing from its last use.
    EXPECT_EQ(bar.QueuedDamage(), 0u);
    EXPECT_EQ(ShownCount(damage), 0);
    bar.PushDamageLabel(9, eSpecialEffect::Undefined, true);
    EXPECT_EQ(ShownCount(damage), 1);  // at once: no routine of the old queue is left
    Seconds(1.f);
    EXPECT_EQ(ShownCount(damage), 0);
}

TEST_F(BarRig, EffectsWithoutAColourTakeTheFirstAndNamesAreTheDisplayNames) {
    auto& bar = Build<HealthbarEnemyController>();
    EXPECT_EQ(bar.GetEffectColor(eSpecialEffect::Critical).TopLeft, kGold);
    // Steal has no entry in the rig's colours, so it falls back to the first one, red.
    EXPECT_EQ(bar.GetEffectColor(eSpecialEffect::Steal).TopLeft, kRed);
    // The enum spells Posion but the player reads POISON, so the names can't be derived from the
    // enumerators. Undefined gives an empty name.
    const std::pair<eSpecialEffect, const char*> names[] = {
        {eSpecialEffect::Dodge, "DODGE"}, {eSpecialEffect::Critical, "CRIT"},  {eSpecialEffect::Stun, "STUN"},
        {eSpecialEffect::Combo, "COMBO"}, {eSpecialEffect::Steal, "STEAL"},    {eSpecialEffect::Posion, "POISON"},
        {eSpecialEffect::Regen, "REGEN"}, {eSpecialEffect::Undefined, ""}};
    for (const auto& [effect, name] : names) EXPECT_EQ(HealthbarController::EffectName(effect), name);
}

TEST_F(BarRig, ALabelPopsAboveTheBarOvershootsThenShrinksAndFades) {
    auto& bar = Build<HealthbarEnemyController>();
    bar.PushDamageLabel(4, eSpecialEffect::Undefined, true);
    auto& t = damage[0]->GetTransform();
    // The peak of the overshoot lies somewhere inside these 15 frames, 0.25 s, so the largest
    // scale seen is kept instead of sampling one chosen frame.
    float biggest = 0.f;
    for (int i = 0; i < 15; ++i) {
        Frames();
        biggest = std::max(biggest, t.LocalScale().x);
    }
    EXPECT_GT(biggest, 1.3f);  // the grow overshoots to about 1.5
    const glm::vec3 at = t.LocalPosition();
    EXPECT_GT(at.y, 0.f);
    // Doubling y undoes the squash and gives the distance on a circle again. The bounds below come
    // to 1.125 and 2.8125; the upper one has the extra 1.5 because the place is read while the
    // label may still be overshooting.
    const float r = std::hypot(at.x, 2.f * at.y);  // the height is squashed by half
    // Between 0.75 and 1.25 of the spawn distance 1.5, times where the overshoot stood.
    EXPECT_GE(r, 0.75f * 1.5f);
    EXPECT_LE(r, 1.25f * 1.5f * 1.5f);
    // This makes 0.55 s since the push, where the fade has begun but not ended. The next 0.3 s
    // brings it to 0.85 s, where the label is gone.
    Seconds(0.3f);
    auto* group = damage[0]->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(group->alpha, 1.f);
    Seconds(0.3f);
    EXPECT_FALSE(Shown(damage[0]));
}

// Where nothing draws, a label's pop writes no scale, place or fade, and keeps everything else of
// a drawn one: the frames it shows on and goes on, the queue's spacing and the game's random draws.
TEST(BarUndrawn, ALabelKeepsItsFramesAndDrawsAndWritesNoneOfItsPop) {
    // A gtest fixture is abstract until TestBody is defined, so the empty override lets one test
    // hold two rigs side by side. gtest calls no SetUp on objects made this way, so a rig has to
    // be usable as soon as it is constructed.
    struct Rig : BarRig {
        void TestBody() override {}
    };
    Rig drawn, undrawn;
    // Set before the bar is built, so the whole life of the undrawn view runs under it.
    undrawn.rt->SetSkipUndrawn(true);
    std::vector<std::string> logs[2];
    float grown[2] = {0.f, 0.f};
    for (Rig* rig : {&drawn, &undrawn}) {
        const int run = rig == &drawn ? 0 : 1;
        auto& bar = rig->Build<HealthbarEnemyController>();
        for (int frame = 0; frame < 90; ++frame) {
            // The push on frame 3 falls within the 24 frames, 0.4 s, that follow the first label,
            // so it has to wait. This puts the queue's spacing into the log as well as the direct
            // start.
            if (frame == 0 || frame == 3 || frame == 40) bar.PushDamageLabel(frame + 1, eSpecialEffect::Undefined, true);
            if (frame == 10) bar.PushSpecial(eSpecialEffect::Critical);
            rig->Frames();
            // One string per frame, three damage flags and then two effect flags: "10000" means
            // only the first damage label shows. Comparing the logs therefore catches a label that
            // is even one frame early or late.
            std::string shown;
            for (auto* o : rig->damage) shown += rig->Shown(o) ? '1' : '0';
            for (auto* o : rig->effects) shown += rig->Shown(o) ? '1' : '0';
            logs[run].push_back(shown);
            for (auto* o : rig->damage)
                if (rig->Shown(o)) grown[run] = std::max(grown[run], o->GetTransform().LocalScale().x);
        }
        // The next number matches between the runs only if both took the same draws before it, so
        // a pop that skipped its random place when undrawn would show up here.
        logs[run].push_back("next draw " + std::to_string(rig->rt->GetRandom().Range(0, 1 << 30)));
    }
    EXPECT_EQ(logs[1], logs[0]);
    EXPECT_GT(grown[0], 1.3f) << "a drawn label grows";
    EXPECT_EQ(grown[1], 0.f) << "an undrawn one keeps the scale its pop starts from";
}

TEST_F(BarRig, TheBarShowsAndHidesAndOnlyAChangedProgressIsSet) {
    auto& bar = Build<HealthbarEnemyController>();
    EXPECT_FALSE(bar.Visible());
    bar.SetVisibility(true);
    EXPECT_TRUE(bar.Visible());
    bar.SetProgress(0.4f, 4.f, 10.f);
    EXPECT_FLOAT_EQ(bar._progressbar->Progress(), 0.4f);
    // Moves the bar behind the view's back. If the view passed on the unchanged 0.4, this 0.9
    // would be overwritten, so its survival proves that the repeat was skipped.
    bar._progressbar->SetProgress(0.9f);
    bar.SetProgress(0.4f, 4.f, 10.f);  // unchanged: the bar is left alone
    EXPECT_FLOAT_EQ(bar._progressbar->Progress(), 0.9f);
    bar.SetLevel(7);
    EXPECT_EQ(bar._level->text, "7");
    bar.SetVisibility(false);
    EXPECT_TRUE(bar.Visible());  // while the pop-out plays
    Seconds(0.6f);
    EXPECT_FALSE(bar.Visible());
    bar.SetVisibility(true);
    // Unlike SetVisibility(false), Init hides at once, with no pop-out to wait for, and puts the
    // progress back to full.
    bar.Init();
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(bar.LastProgress(), 1.f);
    EXPECT_FLOAT_EQ(bar._progressbar->Progress(), 1.f);
}

TEST_F(BarRig, ASurvivorsEmptyBarPulsesRedUntilHealthComesBack) {
    auto& bar = Build<HealthbarSurvivorController>();
    auto& red = rt->Scenes().CreateObject("Red", root);
    bar._redBackground = &red.AddComponent<engine::Image>();
    // With health not yet empty the glow must stay off, even though the image is now there.
    bar.UpdateEmptyStateGlow();
    EXPECT_FALSE(red.ActiveSelf());
    bar.SetProgress(0.f, 0.f, 10.f);
    bar.SetEmptyHpAnimation(true);
    EXPECT_TRUE(red.ActiveSelf());
    // Both start outside the alpha range of 0 to 1, so the first frame replaces them.
    float low = 2.f, high = -1.f;
    // One second of frames is enough for the pulse to reach both ends, about 0.25 and 1.
    for (int i = 0; i < 60; ++i) {
        Frames();
        low = std::min(low, bar._redBackground->color.a);
        high = std::max(high, bar._redBackground->color.a);
    }
    EXPECT_NEAR(low, 0.25f, 0.05f);
    EXPECT_NEAR(high, 1.f, 0.05f);
    // Health above zero ends the empty state by itself, without a call to
    // SetEmptyHpAnimation(false).
    bar.SetProgress(0.1f, 1.f, 10.f);
    EXPECT_FALSE(bar.IsInEmptyState());
    EXPECT_FALSE(red.ActiveSelf());
}

TEST_F(BarRig, ABoostTintsTheSurvivorsBarAndBack) {
    auto& bar = Build<HealthbarSurvivorController>();
    bar._defaultColor = kRed;
    bar._boostedColor = kGold;
    bar.SetBoostState(true);
    // The tint takes time. After 0.3 s the colour is compared exactly, so it must have landed on
    // its target and not merely come close.
    Seconds(0.3f);
    EXPECT_EQ(bar._progressbar->color, kGold);
    bar.SetBoostState(false);
    Seconds(0.3f);
    EXPECT_EQ(bar._progressbar->color, kRed);
}

// The unit side: a unit whose healthbar module drives a bar on its object, as its template sets.
template <class Module, class View>
struct UnitWithBar {
    // Both pointers are borrowed and the struct frees nothing.
    Unit* unit = nullptr;
    View* view = nullptr;
};

// Hangs a freshly built bar on a unit and returns both. The module gets its view and the unit gets
// the module before activation and InitUnit, since initialising reaches the bar through them. The
// health stat is written last, after the module was initialised, so a test that needs the module
// to read it then calls InitUnit once more. It goes through rig.Build, so the rig's root and label
// lists now belong to this bar.
template <class Module, class View>
UnitWithBar<Module, View> MakeUnitWithBar(BarRig& rig, float maxHealth) {
    View& view = rig.Build<View>();
    Unit& u = rig.Make(eUnitType::Enemy, 1, glm::vec3(0.f), false);
    rig.root->SetParent(&u.Object());
    auto& module = u.Object().AddComponent<Module>();
    module._healthbar = &view;
    u.Controllers().Healthbar = &module;  // the slot, as the template's "Healthbar" field fills it
    u.Object().SetActive(true);
    u.InitUnit();
    u.Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(maxHealth));
    return {&u, &view};
}

TEST_F(BarRig, AnEnemysBarShowsOnceItIsHurtAndKeepsItsLastProgressAtZero) {
    auto [u, view] = MakeUnitWithBar<UnitHealthbarEnemy, HealthbarEnemyController>(*this, 1.f);
    auto* stats = u->Controllers().Stats;
    Frames(5);
    EXPECT_FALSE(view->Visible());  // full health: no bar by itself
    stats->HitUnit(0.25f);
    Frames();
    EXPECT_TRUE(view->Visible());
    EXPECT_FLOAT_EQ(view->LastProgress(), 0.75f);
    // A hit of 1 takes the remaining 0.75 to zero. The bar keeps its last progress instead of
    // dropping to 0.
    stats->HitUnit(1.f);
    Frames();
    EXPECT_FLOAT_EQ(view->LastProgress(), 0.75f);
    // Amounts can still be pushed after health has run out.
    u->Controllers().Healthbar->PushDamageValue(25, eSpecialEffect::Undefined, true);
    EXPECT_EQ(Text(damage[0]), "-25");
    u->Controllers().Healthbar->HideHealth();
    Seconds(0.6f);
    EXPECT_FALSE(view->Visible());
}

TEST_F(BarRig, ASlimeOneTapKillsShowsNoBarAndNoAmounts) {
    {
        auto [u, view] = MakeUnitWithBar<UnitHealthbarSlime, HealthbarSlimeController>(*this, 1.f);
        u->InitUnit();  // the module reads the health its kind set
        auto* bar = u->Controllers().Healthbar;
        // With a health of 1, a single tap kills, so even a direct request to show the bar is
        // refused.
        bar->ShowHealth();
        bar->PushDamageValue(1, eSpecialEffect::Undefined, true);
        bar->PushSpecial(eSpecialEffect::Critical);
        EXPECT_FALSE(view->Visible());
        EXPECT_EQ(ShownCount(damage), 0);
        EXPECT_EQ(ShownCount(effects), 1);  // effect names always show
    }
    // The second slime appends its own labels, so the first one's must go for ShownCount and the
    // indices to mean this bar.
    damage.clear();
    effects.clear();
    auto [u, view] = MakeUnitWithBar<UnitHealthbarSlime, HealthbarSlimeController>(*this, 5.f);
    u->Controllers().Stats->HitUnit(2.f);
    u->Controllers().Healthbar->PushDamageValue(2, eSpecialEffect::Undefined, true);
    EXPECT_EQ(ShownCount(damage), 1);
    // 2 of 5 health is gone, which leaves 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(view->LastProgress(), 0.6f);
}

}  // namespace
}  // namespace campfire::unit_testing
