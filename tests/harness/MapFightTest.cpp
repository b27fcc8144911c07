#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "core/debug/DebugConsole.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/ReferenceSpace.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "units/healthbars/HealthbarController.h"
#include "world/camera/CameraController.h"
#include "engine/time/FrameClock.h"
#include "engine/scene/SceneObject.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "tests/world/EconomyGame.h"
#include "units/ai/tasks/rewards/IRewardPrices.h"
#include "units/battles/BattleController.h"
#include "units/battles/BattleDebugStage.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/presentation/UnitInteractions.h"
#include "units/enemies/StaticEnemySpawner.h"
#include "units/survivor/UnitResourcesSurvivor.h"
#include "world/enemies/MapEnemiesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/interactions/InteractionPointData.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

Unit* SurvivorUnit(TestGame& game, int id) {
    for (Unit* u : game.Model<UnitsModel>().GetUnitsWithType(eUnitType::Survivor))
        if (u->ConfigID == id) return u;
    return nullptr;
}

StaticEnemySpawner* Spawner(TestGame& game, int id) {
    for (auto* s : game.Game().Runtime().Scenes().FindObjectsOfType<StaticEnemySpawner>())
        if (s->_unitID == id) return s;
    return nullptr;
}

template <class F>
bool AdvanceUntil(TestGame& game, double seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
        if (done()) return true;
        game.Frame();
    }
    return done();
}

float Hp(Unit& u) { return u.Controllers().Stats->HpCurrent(); }
float HpMax(Unit& u) { return u.Controllers().Stats->HpMax(); }
BattleController* BattleOf(Unit& u) { return u.AiVariables()->BattleController; }
bool Gathering(Unit& u) { return dynamic_cast<UnitResourcesSurvivor&>(*u.Controllers().Resources).IsCollectingResource(); }

// The shipped island past its bridge (campfire level 2, zone 2 open) with unlocked survivors at
// the given levels. Zone 2 keeps only the wolf that guards the iron by the bridge: the first
// wolf and the boar waiting for a place there go, so no second enemy walks into the fight.
struct IslandFight : ::testing::Test {
    economy_testing::EconomyGame setup;
    std::unique_ptr<TestGame> game;
    Unit* wolf = nullptr;

    void Boot(std::initializer_list<std::pair<int, int>> levels) {
        // The tutorials these survivors and this fight would start are behind the player.
        setup.saves["TutorialModelSave"] =
            R"({"active":2,"fin":[{"TutorialType":1},{"TutorialType":2},{"TutorialType":4},{"TutorialType":5},{"TutorialType":6},{"TutorialType":8}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";
        setup.saves["MapFacilitiesModelSave"] = R"({"facilities":[{"type":1,"lvl":2}],"fresh":false})";
        setup.saves["MapObjectivesModelSave"] = R"({"obj":[{"id":1,"done":true}],"fresh":false})";
        std::string survivors = R"({"survivors":[)";
        for (auto [id, level] : levels)
            survivors += (survivors.back() == '[' ? "" : ",") + std::string(R"({"Id":)") + std::to_string(id) + R"(,"State":2,"Level":)" +
                         std::to_string(level) + R"(,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,"Abilities":[]})";
        setup.saves["SurvivorsModelSave"] = survivors + R"(],"campfire":2,"fresh":false})";
        game = setup.Boot();
        game->Advance(1.0);
        for (int id : {1, 3}) {
            StaticEnemySpawner* spawner = Spawner(*game, id);
            ASSERT_NE(spawner, nullptr);
            spawner->Object().Destroy();
        }
        game->Advance(2.5);
        ASSERT_EQ(game->Model<MapEnemiesModel>().Zone(2)->EnemiesWasSpawned, 1);
        wolf = Spawner(*game, 2)->ActiveUnit();
        ASSERT_NE(wolf, nullptr);
    }
    void Assign(int id, eResourceItem resource) {
        auto* survivor = game->Model<SurvivorsModel>().GetSurvivor(id);
        auto* raw = game->Model<ResourcesModel>().GetRawResource(resource);
        ASSERT_TRUE(survivor && raw);
        game->Signal<SurvivorAssignSignal>(survivor, raw);
    }
    std::vector<Unit*> Fighters(std::initializer_list<int> ids) {
        std::vector<Unit*> out;
        for (int id : ids) {
            Unit* u = SurvivorUnit(*game, id);
            EXPECT_NE(u, nullptr) << id;
            if (u) out.push_back(u);
        }
        return out;
    }
    glm::vec3 Campfire() { return game->Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire)->Position(); }
    double Coins() { return game->Model<StorageModel>().Count(eStorageItem::Soft); }
    double Now() { return game->Game().Runtime().Time().Time(); }
};

// Three level-2 survivors sent to the iron behind the bridge meet its wolf, fight it blow by blow
// and beat it; it pays once, the wounded heal at the fire and go back to the iron, and the wolf
// comes back when its cooldown is over.
TEST_F(IslandFight, SurvivorsAtTheIronBeatItsWolfWhichPaysOnceAndComesBackAfterItsCooldown) {
    Boot({{0, 2}, {1, 2}, {2, 2}});
    const std::vector<Unit*> survivors = Fighters({0, 1, 2});
    ASSERT_EQ(survivors.size(), 3u);
    for (int id : {0, 1, 2}) Assign(id, eResourceItem::IronOre);
    const float wolfMax = HpMax(*wolf);
    const double price = *game->Model<IRewardPrices>().ReferencePrice();

    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return BattleOf(*wolf) != nullptr; })) << "the wolf met nobody";
    const double opened = Now();
    BattleController* battle = BattleOf(*wolf);
    EXPECT_EQ(battle->Enemies().size(), 1u);
    EXPECT_GE(battle->Survivors().size(), 2u) << "the others were called in or joined";

    // Blow by blow: each hit on the wolf is one survivor's, its damage spread 0.9 to 1.1 (times
    // its multiplier on a crit), and more than one survivor strikes.
    float maxBlow = 0.f;
    for (Unit* s : survivors) {
        const UnitStats& stats = *s->Controllers().Stats;
        maxBlow = std::max(maxBlow, stats.GetStat(eUnitStats::Damage).Current * 1.1f * std::max(1.f, stats.GetStat(eUnitStats::CritMultiplier).Current));
    }
    int blows = 0, survivorsHit = 0;
    std::set<Unit*> strikers;
    float wolfHp = Hp(*wolf);
    std::map<Unit*, float> hp;
    for (Unit* s : survivors) hp[s] = Hp(*s);
    const double coinsBefore = Coins();
    ASSERT_TRUE(AdvanceUntil(*game, 150.0, [&] {
        if (Hp(*wolf) < wolfHp) {
            ++blows;
            strikers.insert(wolf->AiVariables()->LastAttackedBy);
            EXPECT_LE(wolfHp - Hp(*wolf), maxBlow + 0.01f);
            EXPECT_EQ(Coins(), coinsBefore) << "nothing paid before the wolf falls";
        }
        wolfHp = Hp(*wolf);
        for (Unit* s : survivors) {
            survivorsHit += Hp(*s) < hp[s] - 5.f;  // a blow, not the night's slow bite
            hp[s] = Hp(*s);
        }
        return Hp(*wolf) <= 0.f;
    })) << "the wolf still has " << Hp(*wolf);
    EXPECT_GE(blows, static_cast<int>(wolfMax / maxBlow)) << "many blows, not one";
    EXPECT_GE(strikers.size(), 2u);
    for (Unit* striker : strikers) EXPECT_NE(std::find(survivors.begin(), survivors.end(), striker), survivors.end());
    EXPECT_GT(survivorsHit, 0) << "the wolf struck back";
    const double fight = Now() - opened;
    EXPECT_GT(fight, 10.0) << "a fight of tens of seconds";
    EXPECT_LT(fight, 120.0);

    // Its coins: the reference price times one of its row's multipliers (1 or 2 at this campfire),
    // credited once, in the frames of its death.
    ASSERT_TRUE(AdvanceUntil(*game, 1.0, [&] { return Coins() > coinsBefore; }));
    const double paid = Coins() - coinsBefore;
    EXPECT_TRUE(std::abs(paid - price) < 1e-6 || std::abs(paid - 2 * price) < 1e-6) << paid << " for a price of " << price;
    ASSERT_TRUE(AdvanceUntil(*game, 3.0, [&] { return !Spawner(*game, 2)->HasActiveUnit(); })) << "its death played, then the pool";
    const double pooled = Now();
    EXPECT_EQ(game->Model<MapBattlesModel>().BattlesCount(), 0u) << "no battle left open";
    for (Unit* s : survivors) EXPECT_EQ(BattleOf(*s), nullptr);

    // The wounded heal at the fire, then go back to the iron.
    std::map<Unit*, bool> healed, working;
    ASSERT_TRUE(AdvanceUntil(*game, 58.0, [&] {
        bool all = true;
        for (Unit* s : survivors) {
            healed[s] = healed[s] || (Hp(*s) >= HpMax(*s) && glm::distance(s->Position(), Campfire()) < 8.f);
            working[s] = working[s] || (healed[s] && Gathering(*s));
            all = all && working[s];
        }
        return all;
    })) << "healed " << healed[survivors[0]] << healed[survivors[1]] << healed[survivors[2]] << ", at work " << working[survivors[0]]
        << working[survivors[1]] << working[survivors[2]];
    EXPECT_EQ(Coins() - coinsBefore, paid) << "paid once";

    // Back after its cooldown (asked every 2 s), not before.
    EXPECT_FALSE(Spawner(*game, 2)->HasActiveUnit());
    ASSERT_TRUE(AdvanceUntil(*game, pooled + 62.5 - Now(), [&] { return Spawner(*game, 2)->HasActiveUnit(); }))
        << "cooldown " << game->Model<MapEnemiesModel>().GetCooldownData(1002).CooldownLeft() << " zone " << game->Model<MapEnemiesModel>().Zone(2)->EnemiesWasSpawned
        << " of " << game->Model<MapEnemiesModel>().Zone(2)->EnemyLimit;
    EXPECT_GE(Now() - pooled, 60.0) << "its cooldown";
    Unit* back = Spawner(*game, 2)->ActiveUnit();
    EXPECT_EQ(back->UniqID, 1002);
    EXPECT_EQ(Hp(*back), HpMax(*back));
}

// Every stand point around the wolf held by someone else: the shipped trees keep each survivor
// where it stands, its turn passing without a blow, and the fight goes on turn by turn; once the
// points are free the survivors walk up and strike. The wolf's ring shows while it fights.
TEST_F(IslandFight, WithEveryPointAroundTheWolfTakenTheSurvivorsWaitTheirTurnsAndStrikeOnceOneIsFree) {
    Boot({{0, 2}, {1, 2}, {2, 2}});
    const std::vector<Unit*> survivors = Fighters({0, 1, 2});
    ASSERT_EQ(survivors.size(), 3u);
    auto* ring = wolf->Controllers().Interactions;
    std::vector<InteractionPointData> held;
    while (ring->HasFreeInteractionPoint())
        if (auto point = ring->RequestInteractionPoint(wolf->Position())) held.push_back(*point);
    ASSERT_FALSE(held.empty());
    engine::SceneObject* highlight = wolf->Object().Find("Highlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_FALSE(highlight->ActiveSelf()) << "no fight, no ring";
    for (int id : {0, 1, 2}) Assign(id, eResourceItem::IronOre);

    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return BattleOf(*wolf) != nullptr; })) << "the wolf met nobody";
    BattleController* battle = BattleOf(*wolf);
    // The first survivor may strike from where it stands on the first turn; from then on nobody
    // has a point to stand at.
    ASSERT_TRUE(AdvanceUntil(*game, 10.0, [&] { return battle->TotalTurns() >= 2; }));
    EXPECT_TRUE(highlight->ActiveSelf()) << "the ring shows while it fights";
    const float wolfHp = Hp(*wolf);
    const int turns = battle->TotalTurns();
    // Blows still come from survivors the wolf has walked up to; none from one that has no point
    // and stands out of reach.
    auto reach = [&](Unit& s) { return (s.Controllers().Interactions->InteractionRange() + ring->InteractionRange()) / 2.f + 0.2f; };
    int near = 0, far = 0;
    float last = wolfHp;
    ASSERT_TRUE(AdvanceUntil(*game, 30.0, [&] {
        if (Hp(*wolf) < last) {
            Unit* by = wolf->AiVariables()->LastAttackedBy;
            if (by) (glm::distance(by->Position(), wolf->Position()) <= reach(*by) ? near : far) += 1;
        }
        last = Hp(*wolf);
        return battle->TotalTurns() >= turns + 9 || BattleOf(*wolf) != battle;
    }));
    ASSERT_EQ(BattleOf(*wolf), battle) << "the fight went on";
    EXPECT_GE(battle->TotalTurns(), turns + 9) << "the turns pass: nobody waits for a point for good";
    EXPECT_EQ(far, 0) << "no blow from out of reach (" << near << " from beside it)";
    const float before = Hp(*wolf);

    for (auto& point : held) point.Release();
    EXPECT_TRUE(AdvanceUntil(*game, 20.0, [&] { return Hp(*wolf) < before; })) << "with points free they walk up and strike";
    ASSERT_TRUE(AdvanceUntil(*game, 150.0, [&] { return Hp(*wolf) <= 0.f; })) << "the wolf still has " << Hp(*wolf);
    ASSERT_TRUE(AdvanceUntil(*game, 3.0, [&] { return !Spawner(*game, 2)->HasActiveUnit(); })) << "its death played, then the pool";
    EXPECT_FALSE(highlight->ActiveSelf()) << "the ring goes with the fight, before the pool takes the wolf";
}

// Two level-1 survivors meet the same wolf made strong by a level-14 survivor at the fire: each
// falls, is carried back to the fire and healed at once, the battle closes and the wolf goes
// back to its wander.
TEST_F(IslandFight, EverySurvivorThatFallsIsCarriedToTheFireAndHealedAndTheWolfWandersOn) {
    Boot({{0, 1}, {2, 1}, {1, 14}});
    const std::vector<Unit*> survivors = Fighters({0, 2});
    ASSERT_EQ(survivors.size(), 2u);
    for (int id : {0, 2}) Assign(id, eResourceItem::IronOre);
    ASSERT_TRUE(AdvanceUntil(*game, 40.0, [&] { return BattleOf(*wolf) != nullptr; }));
    // The blow that empties one, its way out of the fight, the carry to the fire and the heal
    // all come within one frame: it is seen as a jump to the fire at full health.
    struct Watch {
        glm::vec3 last;
        bool fought = false, carried = false;  // in the wolf's battle since its last carry
    };
    std::map<Unit*, Watch> watch;
    for (Unit* s : survivors) watch[s].last = s->Position();
    ASSERT_TRUE(AdvanceUntil(*game, 90.0, [&] {
        bool all = true;
        for (Unit* s : survivors) {
            Watch& w = watch[s];
            if (glm::distance(s->Position(), w.last) > 5.f) {
                w.carried = true;
                SCOPED_TRACE(s->ConfigID);
                EXPECT_TRUE(w.fought) << "it fell in the wolf's battle";
                EXPECT_GT(glm::distance(w.last, Campfire()), 15.f) << "it fell at the iron";
                EXPECT_EQ(Hp(*s), HpMax(*s)) << "healed at once";
                EXPECT_LT(glm::distance(s->Position(), Campfire()), 6.f) << "carried back to the fire";
                w.fought = false;
            }
            w.fought = w.fought || (BattleOf(*s) && BattleOf(*s) == BattleOf(*wolf));
            w.last = s->Position();
            all = all && w.carried;
        }
        return all;
    })) << "one held out: " << Hp(*survivors[0]) << ", " << Hp(*survivors[1]) << " against a wolf with " << Hp(*wolf);
    // One healed early may walk back to the iron and fight again: the battle closes with the
    // last one's fall.
    ASSERT_TRUE(AdvanceUntil(*game, 60.0, [&] { return BattleOf(*wolf) == nullptr; })) << "the battle stayed open";
    for (Unit* s : survivors) EXPECT_EQ(BattleOf(*s), nullptr);
    EXPECT_EQ(game->Model<MapBattlesModel>().BattlesCount(), 0u);
    EXPECT_GT(Hp(*wolf), 0.f);
    const glm::vec3 stood = wolf->Position();
    EXPECT_TRUE(AdvanceUntil(*game, 4.0, [&] { return glm::distance(wolf->Position(), stood) > 0.5f; })) << "it wanders on";
    EXPECT_EQ(BattleOf(*wolf), nullptr);
}

// The console's staged fight: the wolf stands where its walk to the first survivor is short (not
// behind the storage), so its search finds the survivors at the fire and the fight opens at once.
TEST(StagedFight, TheStagedWolfOpensAFightWithTheSurvivorsAtTheFire) {
    auto game = TestGame::BootOnTheIsland(TestGame::Options{.preparedData = {"SurvivorsUnlocked"}});
    game->Advance(1.0);
    auto& console = game->Model<DebugConsole>();
    ASSERT_TRUE(console.Run("stage_fight"));
    for (Unit* s : game->Model<UnitsModel>().GetUnitsWithType(eUnitType::Survivor))
        for (eUnitStats stat : BattleDebugStage::kStagedChances)
            EXPECT_EQ(s->Controllers().Stats->GetStat(stat).Current, BattleDebugStage::kEffectChance) << "every label can show, CRIT too";
    MapEnemy* staged = game->Model<MapEnemiesModel>().GetEnemy(BattleDebugStage::kEnemyId);
    ASSERT_NE(staged, nullptr) << console.LastAnswer();
    Unit* wolf = dynamic_cast<Unit*>(staged->Unit);
    ASSERT_NE(wolf, nullptr);
    ASSERT_TRUE(AdvanceUntil(*game, 3.0, [&] { return BattleOf(*wolf) != nullptr; }));
    EXPECT_FALSE(BattleOf(*wolf)->Survivors().empty());
}

// Where one piece of a fighter's bar or label shows at the view the island opens on: the world
// canvases are placed through the island's camera, as a drawn frame places them.
struct FightScreen {
    engine::UiScreen screen;
    engine::render::Font font;
    explicit FightScreen(TestGame& game) {
        auto& rt = game.Game().Runtime();
        screen = rt.UiEvents().Screen();
        const CameraController* camera = &game.Model<CameraController>();
        screen.worldToCanvas = [camera](glm::vec3 world, glm::vec3& canvas) {
            const glm::vec3 s = camera->WorldToScreen(world);
            const float toCanvas = engine::render::ReferenceSpace::kReferenceWidth / camera->Lens().screenSize.x;
            canvas = {s.x * toCanvas, s.y * toCanvas, s.z};
            return s.z > 0.f;
        };
        font.Load(engine::render::Font::Locate(rt.GetAssets().Root(), "DejaVuSans.ttf"));
    }
    std::optional<engine::render::Rect> Box(engine::SceneObject& o) const {
        engine::UiNode node;
        if (!engine::UiWalker::Locate(o, screen, node)) return std::nullopt;
        return node.toScreen.Bounds(node.rect);
    }
    // The glyphs of a label, centred in its box as it draws them.
    std::optional<engine::render::Rect> Glyphs(const engine::Label& label) const {
        auto box = Box(label.Object());
        engine::UiNode node;
        if (!box || !engine::UiWalker::Locate(label.Object(), screen, node) || node.rect.w <= 0.f) return std::nullopt;
        const float scale = box->w / node.rect.w;
        const glm::vec2 size = engine::render::DrawList::MeasureText(font, label.text, label.fontSize) * scale;
        return engine::render::Rect{box->x + (box->w - size.x) * 0.5f, box->y + (box->h - size.y) * 0.5f, size.x, size.y};
    }
};

bool Overlap(const engine::render::Rect& a, const engine::render::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The staged fight at the view the island opens on: the bars of the fighters in their places
// never lie on each other, and the amounts and effect names popping out of one bar ("-9",
// "STEAL", "+2") never cover one another, however the blows and their effects come.
TEST(StagedFight, TheFightersBarsAndLabelsKeepApartAtTheStartView) {
    auto game = TestGame::BootOnTheIsland(TestGame::Options{.preparedData = {"SurvivorsUnlocked"}});
    game->Advance(1.0);
    ASSERT_TRUE(game->Model<DebugConsole>().Run("stage_fight"));
    MapEnemy* staged = game->Model<MapEnemiesModel>().GetEnemy(BattleDebugStage::kEnemyId);
    ASSERT_NE(staged, nullptr);
    Unit* wolf = dynamic_cast<Unit*>(staged->Unit);
    ASSERT_NE(wolf, nullptr);
    ASSERT_TRUE(AdvanceUntil(*game, 3.0, [&] { return BattleOf(*wolf) != nullptr; }));
    FightScreen view(*game);
    ASSERT_TRUE(view.font.IsLoaded());

    int mostBars = 0, labelsSeen = 0, effectsSeen = 0;
    for (int frame = 0; frame < 60 * 12 && BattleOf(*wolf); ++frame) {
        game->Frame();
        BattleController* battle = BattleOf(*wolf);
        if (!battle) break;
        std::vector<Unit*> fighters(battle->Survivors().begin(), battle->Survivors().end());
        fighters.insert(fighters.end(), battle->Enemies().begin(), battle->Enemies().end());
        struct Shown {
            std::string owner, text;
        };
        std::vector<std::pair<std::string, engine::render::Rect>> bars;
        std::vector<std::pair<Shown, engine::render::Rect>> labels;
        for (Unit* u : fighters) {
            auto* bar = u->Object().GetComponentInChildren<HealthbarController>();
            ASSERT_NE(bar, nullptr);
            const std::string who = std::to_string(static_cast<int>(u->UnitType)) + "/" + std::to_string(u->ConfigID);
            // A fighter on its way to its place may pass behind another; the ones in place keep apart.
            const bool walking = u->Controllers().Move && u->Controllers().Move->IsMoving();
            if (!walking && bar->_canvasGroup && bar->_canvasGroup->Object().ActiveSelf() && bar->_canvasGroup->alpha > 0.5f)
                if (auto r = view.Box(bar->_canvasGroup->Object())) bars.emplace_back(who, *r);
            for (const auto* sets : {&bar->_damageLables, &bar->_effectsLables})
                for (const TextSet& set : *sets) {
                    // Where a label rests, grown and not yet fading: on its way in and out it
                    // sweeps past its neighbours for a few frames.
                    if (!set.Text || !set.MainHolder || !set.MainHolder->Owner().ActiveSelf() || set.Text->text.empty()) continue;
                    if (set.CanvasGrp && set.CanvasGrp->alpha < 0.5f) continue;
                    const float size = set.MainHolder->LocalScale().x;
                    if (size < 0.85f || size > 1.15f) continue;
                    if (auto r = view.Glyphs(*set.Text)) {
                        labels.emplace_back(Shown{who, set.Text->text}, *r);
                        ++labelsSeen;
                        effectsSeen += sets == &bar->_effectsLables;
                    }
                }
        }
        mostBars = std::max(mostBars, static_cast<int>(bars.size()));
        for (std::size_t i = 0; i < bars.size(); ++i)
            for (std::size_t j = i + 1; j < bars.size(); ++j)
                EXPECT_FALSE(Overlap(bars[i].second, bars[j].second))
                    << "frame " << frame << ": the bars of " << bars[i].first << " and " << bars[j].first << " at " << bars[i].second.x << ","
                    << bars[i].second.y << " " << bars[i].second.w << "x" << bars[i].second.h << " and " << bars[j].second.x << "," << bars[j].second.y;
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                if (labels[i].first.owner == labels[j].first.owner) {
                    EXPECT_FALSE(Overlap(labels[i].second, labels[j].second))
                        << "frame " << frame << ": " << labels[i].first.owner << " " << labels[i].first.text << " over " << labels[j].first.text;
                }
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GE(mostBars, 2) << "the fight showed the bars of both sides";
    EXPECT_GT(labelsSeen, 0);
    EXPECT_GT(effectsSeen, 0) << "the staged chances show effect names too";
}

}  // namespace
}  // namespace campfire
