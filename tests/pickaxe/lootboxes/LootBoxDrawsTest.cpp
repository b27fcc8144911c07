/*
 * Draws pickaxe and shop boxes from small hand-written content and checks which items come out,
 * how caps and weights shape the draw, and what happens when content is incomplete. Each test
 * describes its boxes as JSON, boots a game on them through the fixture and then asks the two box
 * models directly, without a window. Draws are random, so the content is built to allow one
 * outcome or the draw is repeated many times. The saved count of opened boxes matters as well: the
 * second box is special, so tests either count up to it or move past it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "pickaxe/lootboxes/LootBoxesModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialScriptTable.h"
#include "tests/support/LogWatch.h"
#include "tests/world/EconomyGame.h"

namespace campfire {
namespace {

using R = eGachaItemRarity;
using T = eGachaItemType;

// One pickaxe box (Pickaxe / CommonBox) of a single variant, and shop boxes as given.
std::string PickaxeBox(int count, const std::string& items, const std::string& more = "") {
    // The text in more is pasted right after the first variant's closing brace, so it has to start
    // with a comma, as in ,{"Id":2,...}. Left empty, it gives a box with a single variant, which
    // every draw must pick.
    return R"([{"Type":"Pickaxe","Rarities":[{"SubType":"CommonBox","BoxVariants":[{"Id":1,"Weight":1,"ItemsCount":)" + std::to_string(count) +
           R"(,"Items":)" + items + "}" + more + "]}]}]";
}

int CountOf(const std::vector<GachaItem*>& box, R rarity) {
    return static_cast<int>(std::count_if(box.begin(), box.end(), [&](const GachaItem* i) { return i->Rarity() == rarity; }));
}

// Lets one test boot several games in turn. The setups are held by pointer, so the reference
// NewSetup returns stays valid while the vector grows, and game is declared last so that it is
// destroyed before them.
struct LootBoxDraws : ::testing::Test {
    std::vector<std::unique_ptr<economy_testing::EconomyGame>> setups;  // each game's folders outlive it
    std::unique_ptr<testing::TestGame> game;
    economy_testing::EconomyGame& NewSetup() {
        // The running game goes before another setup is made, so two games are never alive
        // together.
        game.reset();
        return *setups.emplace_back(std::make_unique<economy_testing::EconomyGame>());
    }
    void Boot(const std::string& gacha, const std::string& shop = "[]") {
        auto& setup = NewSetup();
        setup.content["Json/GachaLootBoxes.json"] = gacha;
        setup.content["Json/ShopLootBoxes.json"] = shop;
        setup.tutorialsDone = true;
        game = setup.Boot();
    }
    void TearDown() override { game.reset(); }
    GachaLootBoxesModel& Pickaxe() { return game->Model<GachaLootBoxesModel>(); }
    LootBoxesModel& Shop() { return game->Model<LootBoxesModel>(); }
    // The pointers refer to items that are also in the player's inventory; the caller does not own
    // them.
    std::vector<GachaItem*> Open() { return Pickaxe().GenerateLootBoxById(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox); }
};

// Only the second box ever holds the fixed Rare head and Common trinket; the count that decides
// it is on disk with the box, so a kill right after cannot hand the fixed pair out again.
TEST_F(LootBoxDraws, TheSecondBoxEverIsFixedTheFirstAndThirdAreNot) {
    // The content offers nothing but Epics, so any Rare or Common item must come from the fixed
    // pair. The second box therefore holds the Rare head, the Common trinket and one Epic, and the
    // other two boxes hold three Epics each.
    Boot(PickaxeBox(3, R"([{"Rarity":"Epic","Weight":1,"MaxCount":0}])"));
    for (int box = 1; box <= 3; ++box) {
        SCOPED_TRACE(box);
        const auto items = Open();
        ASSERT_EQ(items.size(), 3u);
        const bool fixedHead = std::any_of(items.begin(), items.end(), [](GachaItem* i) { return i->Rarity() == R::Rare && i->Type() == T::Head; });
        const bool fixedTrinket = std::any_of(items.begin(), items.end(), [](GachaItem* i) { return i->Rarity() == R::Common && i->Type() == T::Random; });
        EXPECT_EQ(fixedHead && fixedTrinket, box == 2);
        EXPECT_EQ(CountOf(items, R::Epic), box == 2 ? 1 : 3);
        // The save reaches the disk a little later, so time has to pass before the file is read.
        game->Advance(0.6);
        EXPECT_TRUE(game->SaveOnDisk("GachaLootBoxesModelSave").Contains("\"opened\":" + std::to_string(box))) << game->SaveOnDisk("GachaLootBoxesModelSave");
    }
    EXPECT_EQ(game->Model<GachaItemsModel>().Items().size(), 9u) << "every item is in the inventory";
}

// Caps: one cap entry drops after each item, and never the Common one.
TEST_F(LootBoxDraws, CapsLimitTheirRarityButNeverCommon) {
    struct Case {
        const char* name;
        int count;
        const char* items;
        std::function<void(const std::vector<GachaItem*>&)> check;
    };
    // In the second case the first draw takes the only Epic allowed, the entry leaves the list,
    // and the two remaining items have nothing to be drawn from but the Common fallback. The third
    // case gives four Commons in spite of a cap of 1.
    const Case cases[] = {
        {"an Epic cap of 1 gives at most one Epic", 3, R"([{"Rarity":"Common","Weight":10,"MaxCount":0},{"Rarity":"Epic","Weight":90,"MaxCount":1}])",
         [](const auto& box) {
             EXPECT_LE(CountOf(box, R::Epic), 1);
             EXPECT_EQ(box.size(), 3u);
         }},
        {"a capped-out list falls back to Common", 3, R"([{"Rarity":"Epic","Weight":5,"MaxCount":1}])",
         [](const auto& box) {
             EXPECT_EQ(CountOf(box, R::Epic), 1);
             EXPECT_EQ(CountOf(box, R::Common), 2);
         }},
        {"a Common cap never applies", 4, R"([{"Rarity":"Common","Weight":1,"MaxCount":1}])", [](const auto& box) { EXPECT_EQ(CountOf(box, R::Common), 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(PickaxeBox(c.count, c.items));
        // With 5 boxes on record the next one is the sixth, so the fixed pair cannot disturb the
        // counts.
        Pickaxe().SaveData->OpenLootBoxesCount = 5;  // past the fixed second box
        // One lucky draw proves little where weights are involved; twenty boxes make a cap that
        // fails very likely to show.
        for (int i = 0; i < 20; ++i) c.check(Open());
    }
}

// While the gacha tutorial runs there are no caps and the first item is a head.
TEST_F(LootBoxDraws, DuringTheGachaTutorialCapsAreOffAndTheFirstItemIsAHead) {
    auto table = std::make_shared<testing::TutorialScriptTable>();
    auto gate = std::make_shared<testing::GateStep::Gate>();
    // The real steps are swapped for a single one that waits on the gate, which holds the tutorial
    // active for as long as the test needs.
    table->Script(eTutorials::T8_Gacha, [gate] {
        std::vector<std::unique_ptr<ATutorialStep>> steps;
        steps.push_back(std::make_unique<testing::GateStep>(gate));
        return steps;
    });
    // Set up by hand because Boot() marks every tutorial as done, while here this one must still
    // be left to run.
    auto& setup = NewSetup();
    setup.tutorialScripts = table;
    setup.tutorialsLeft = {static_cast<int>(eTutorials::T8_Gacha)};
    setup.content["Json/GachaLootBoxes.json"] = PickaxeBox(3, R"([{"Rarity":"Epic","Weight":1,"MaxCount":1}])");
    game = setup.Boot();
    game->Model<TutorialModel>().StartTutorial(eTutorials::T8_Gacha);
    game->Frame();
    // Without an active tutorial the box would follow the normal cap of 1, so the state is
    // confirmed before anything is drawn.
    ASSERT_TRUE(game->Model<TutorialModel>().IsTutorialActive(eTutorials::T8_Gacha));
    const auto box = Open();
    EXPECT_EQ(CountOf(box, R::Epic), 3) << "no cap while the tutorial runs";
    EXPECT_TRUE(std::any_of(box.begin(), box.end(), [](GachaItem* i) { return i->Type() == T::Head; }));
    // Releases the waiting step, so the tutorial is no longer held when the game is torn down.
    gate->Open();
}

// Drop chances are averages: two variants with Epic 10 and 30 show 20; a shop box divides by
// its rarity entries.
TEST_F(LootBoxDraws, DropChancesAreAverages) {
    Boot(PickaxeBox(1, R"([{"Rarity":"Epic","Weight":10,"MaxCount":0}])", R"(,{"Id":2,"Weight":1,"ItemsCount":1,"Items":[{"Rarity":"Epic","Weight":30,"MaxCount":0},{"Rarity":"Common","Weight":8,"MaxCount":0}]})"),
         R"([{"Type":"Daily","BoxVariants":[],"Items":[{"Rarity":"Common","Weight":60},{"Rarity":"Rare","Weight":40}]}])");
    const auto pickaxe = Pickaxe().GetLootboxDropChances(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox);
    // A variant without the rarity counts as 0: Common is (0 + 8) / 2 = 4, and Epic is (10 + 30) /
    // 2 = 20. The weights are averaged as they stand and not scaled to 100.
    EXPECT_FLOAT_EQ(pickaxe.at(R::Epic), 20.f);
    EXPECT_FLOAT_EQ(pickaxe.at(R::Common), 4.f);
    const auto shop = Shop().GetLootBoxDropChances(eLootBoxType::Daily);
    // Two rarity entries halve both weights: 60 / 2 = 30 and 40 / 2 = 20.
    EXPECT_FLOAT_EQ(shop.at(R::Common), 30.f);
    EXPECT_FLOAT_EQ(shop.at(R::Rare), 20.f);
}

// Shop boxes: no sizes give 2 items, a size of 0 gives none, and a weight of 0 never wins.
TEST_F(LootBoxDraws, ShopBoxSizes) {
    // SafeBox combines two rules. Of its 4 items the first two must be Epic, since Common weighs
    // 0; the cap of 2 then removes Epic, and the other two come out Common.
    Boot("[]", R"([{"Type":"Daily","BoxVariants":[],"Items":[{"Rarity":"Rare","Weight":1}]},
                   {"Type":"BagPack","BoxVariants":[{"Weight":0,"ItemsCount":2},{"Weight":5,"ItemsCount":3}],"Items":[{"Rarity":"Common","Weight":1}]},
                   {"Type":"Suitcase","BoxVariants":[{"Weight":1,"ItemsCount":0}],"Items":[{"Rarity":"Common","Weight":1}]},
                   {"Type":"SafeBox","BoxVariants":[{"Weight":1,"ItemsCount":4}],"Items":[{"Rarity":"Common","Weight":0},{"Rarity":"Epic","Weight":3,"MaxCount":2}]}])");
    EXPECT_EQ(Shop().GenerateLootBoxById(eLootBoxType::Daily).size(), 2u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Shop().GenerateLootBoxById(eLootBoxType::BagPack).size(), 3u) << "the size weighted 0 came out";
    EXPECT_TRUE(Shop().GenerateLootBoxById(eLootBoxType::Suitcase).empty());
    for (int i = 0; i < 10; ++i) {
        const auto box = Shop().GenerateLootBoxById(eLootBoxType::SafeBox);
        EXPECT_EQ(CountOf(box, R::Epic), 2) << "a Common of weight 0 never wins until the Epic cap removes the Epic";
        EXPECT_EQ(CountOf(box, R::Common), 2);
    }
}

// Broken content: a log line and no items for a kind or subtype that is not configured (the
// count stays), the first variant when every variant weighs 0.
TEST_F(LootBoxDraws, UnconfiguredBoxesGiveNothingAndZeroWeightsFallBackToTheFirstVariant) {
    // The variants differ in size, 1 against 4, so the size of the box alone shows which one was
    // used.
    Boot(R"([{"Type":"Pickaxe","Rarities":[{"SubType":"CommonBox","BoxVariants":[{"Id":1,"Weight":0,"ItemsCount":1,"Items":[{"Rarity":"Rare","Weight":1}]},
                                                                               {"Id":2,"Weight":0,"ItemsCount":4,"Items":[{"Rarity":"Rare","Weight":1}]}]}]}])",
         "[]");
    testsupport::LogWatch::Expect("holds no variant of the box Pickaxe / RareBox");
    testsupport::LogWatch::Expect("holds no variant of the box PickaxeRV / CommonBox");
    testsupport::LogWatch::Expect("holds no box MightyTreasure");
    testsupport::LogWatch::Expect("every variant of the box Pickaxe / CommonBox weighs 0");
    // Three ways to be missing: a known kind without this subtype, a kind that is not listed at
    // all, and an empty shop list.
    EXPECT_TRUE(Pickaxe().GenerateLootBoxById(eLootBoxType::Pickaxe, eLootBoxSubtype::RareBox).empty());
    EXPECT_TRUE(Pickaxe().GenerateLootBoxById(eLootBoxType::PickaxeRV, eLootBoxSubtype::CommonBox).empty());
    EXPECT_TRUE(Shop().GenerateLootBoxById(eLootBoxType::MightyTreasure).empty());
    // Read before Open(), which does open a box and would raise the count.
    EXPECT_EQ(Pickaxe().OpenLootBoxesCount(), 0) << "no box was opened";
    const auto box = Open();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]->Rarity(), R::Rare);
}

}  // namespace
}  // namespace campfire
