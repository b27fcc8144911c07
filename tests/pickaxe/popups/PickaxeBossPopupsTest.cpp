#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/format/TextFormatterExtensions.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/commands/PickaxeBossDefeatSignal.h"
#include "pickaxe/commands/PickaxeBossUpdateSignal.h"
#include "pickaxe/commands/PickaxeBossVictorySignal.h"
#include "pickaxe/commands/PickaxeStartIdleSignal.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "pickaxe/hud/LootboxDropLine.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "pickaxe/popups/PickaxeBossDefeatPopup.h"
#include "pickaxe/popups/PickaxeBossVictoryPopup.h"
#include "shop/popups/PickaxeSpecialOfferPopup.h"
#include "shop/rewarded/IRVService.h"
#include "shop/rewarded/LocalRVService.h"
#include "shop/rewarded/RewardedModel.h"
#include "tests/core/connectivity/LocalHttpServer.h"
#include "tests/pickaxe/popups/PickaxePopupsFixture.h"
#include "tests/support/LogWatch.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/widgets/UIProgressBar.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using campfire::popupstest::EditedOverlay;
using campfire::popupstest::Expedition;
using campfire::testing::TestGame;

// Every item entry of the common boxes of those kinds in the loot-box document, edited.
void EditBossBoxItems(std::string& text, std::initializer_list<const char*> kinds, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json doc = nlohmann::json::parse(text);
    for (auto& box : doc)
        for (const char* kind : kinds)
            if (box["Type"] == kind)
                for (auto& rarity : box["Rarities"])
                    if (rarity["SubType"] == "CommonBox")
                        for (auto& variant : rarity["BoxVariants"])
                            for (auto& item : variant["Items"]) edit(item);
    text = doc.dump(1);
}

// Opened from the HUD during a cooldown, the popup names the boss (index + 1) and counts down;
// when the cooldown runs out the fight button shows in the same opening, and it starts the fight.
TEST(PickaxeBossPopup, TheCountdownTurnsIntoTheFightButtonWithoutReopening) {
    Expedition e;
    ASSERT_NE(e.hud, nullptr);
    e.Battle().CurrentBossIndex = 2;
    e.Battle().BossCooldownTotal = 60.f;
    e.Battle().BossCooldownLeft = 3.4f;
    e.pickaxe->SwitchToIdleMode();
    auto* popup = e.TapTheBossButton();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_bossLevel->text, "LVL 3");
    const float boss = e.pickaxe->CalculatePowerLevel(e.pickaxe->CalculateCurrentBossStats());
    EXPECT_EQ(popup->_bossPower->text, TextFormatterExtensions::exToIdleFormat(boss, 1, 1));
    EXPECT_EQ(popup->_bossPower->color, e.pickaxe->CalculatePowerLevel(e.pickaxe->CalculateCurrentPlayerStats()) >= boss
                                            ? popup->_upgradeColor
                                            : popup->_downgradeColor);
    EXPECT_TRUE(popup->_cooldownState->ActiveSelf());
    EXPECT_FALSE(popup->_fightState->ActiveSelf());
    EXPECT_EQ(popup->_timer->text, "00:03") << "the whole seconds left";
    EXPECT_NEAR(popup->_cooldownProgress->Progress(), 1.f - e.Battle().BossCooldownLeft / 60.f, 0.02f);

    e.game->Advance(3.2);
    ASSERT_EQ(e.Open<PickaxeBossPopup>(), popup) << "still the same opening";
    EXPECT_TRUE(popup->_fightState->ActiveSelf());
    EXPECT_FALSE(popup->_cooldownState->ActiveSelf());
    EXPECT_FALSE(popup->CooldownRoutineRunning());

    e.game->TapOn(popup->_fightButton, 0.6);
    EXPECT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::BossFight);
    EXPECT_EQ(e.Open<PickaxeBossPopup>(), nullptr);
}

// Online, with a loaded video: a skip the video does not grant leaves the cooldown where it
// was and the popup open; a granted one takes one video's time off.
TEST(PickaxeBossPopup, OnlyAGrantedVideoShortensTheCooldown) {
    for (const bool granted : {false, true}) {
        SCOPED_TRACE(granted);
        testsupport::LocalHttpServer page{200};
        Expedition e(TestGame::Options{.probePage = page.Url()});
        auto& rewarded = e.game->Model<RewardedModel>();
        auto& network = dynamic_cast<LocalRVService&>(e.game->Model<IRVService>()).Network();
        network.GetSettings().watchedToEnd = granted;
        e.RunUntil([&] { return rewarded.IsRewardedReady(); });
        ASSERT_TRUE(rewarded.IsRewardedReady());
        e.Battle().BossCooldownTotal = 3600.f;
        e.Battle().BossCooldownLeft = 3000.f;
        e.pickaxe->SwitchToIdleMode();
        auto* popup = e.TapTheBossButton();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->_rewardedButton->IsInteractable());
        const float cut = e.game->Model<IRewardedTimeSkips>().GetSkipTimeByRV(3600.f);
        ASSERT_LT(cut, 2000.f);
        EXPECT_EQ(popup->_reduceBy->text, "-" + TextFormatterExtensions::exToHumanTimeFormat(cut));
        const float before = e.Battle().BossCooldownLeft;
        e.game->TapOn(popup->_rewardedButton, 0.4);
        if (granted) {
            e.RunUntil([&] { return e.Battle().BossCooldownLeft < before - cut / 2; });
            EXPECT_NEAR(e.Battle().BossCooldownLeft, before - cut, 12.f);
        } else {
            e.game->Advance(1.5);
            EXPECT_NEAR(e.Battle().BossCooldownLeft, before - 1.9f, 0.5f) << "only the clock ran";
        }
        EXPECT_EQ(e.Open<PickaxeBossPopup>(), popup) << "the popup stays open";
        EXPECT_TRUE(popup->_cooldownState->ActiveSelf());
    }
}

// The victory command opens the popup; the free lines never carry marks, the video lines mark
// where their share differs: the free box here holds no epic, so the video's epic is an up mark.
TEST(PickaxeBossVictoryPopup, TheVideoBoxMarksWhereItsSharesDiffer) {
    // The free common box without its epic.
    const auto overlay = EditedOverlay("noepic", "GachaLootBoxes.json", [](std::string& text) {
        EditBossBoxItems(text, {"Pickaxe"}, [](nlohmann::json& item) {
            if (item["Rarity"] == "Epic") item["Weight"] = 0;
        });
    });
    Expedition e(TestGame::Options{.contentOverlay = overlay});
    auto& boxes = e.game->Model<GachaLootBoxesModel>();
    const auto free = boxes.GetLootboxDropChances(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox);
    const auto rv = boxes.GetLootboxDropChances(eLootBoxType::PickaxeRV, eLootBoxSubtype::CommonBox);
    ASSERT_EQ(free.at(eGachaItemRarity::Epic), 0.f) << "the overlay took";
    ASSERT_GT(rv.at(eGachaItemRarity::Epic), 0.f);
    e.game->Signal<PickaxeBossVictorySignal>();
    e.game->Advance(0.6);
    auto* popup = e.Open<PickaxeBossVictoryPopup>();
    ASSERT_NE(popup, nullptr);
    const auto share = [](const PickaxeBossVictoryPopup::Chances& c, eGachaItemRarity r) {
        float sum = 0.f;
        for (const auto& entry : c) sum += entry.second;
        const auto it = c.find(r);
        return it == c.end() ? 0.f : it->second / sum * 100.f;
    };
    ASSERT_EQ(popup->_raritiesFree.size(), 3u);
    ASSERT_EQ(popup->_raritiesRv.size(), 3u);
    for (LootboxDropLine* line : popup->_raritiesFree) {
        SCOPED_TRACE(LootboxDropLine::RarityLabel(line->Rarity()));
        EXPECT_EQ(line->_chance->text, LootboxDropLine::FormatChance(share(free, line->Rarity())));
        EXPECT_FALSE(line->_upMark->ActiveSelf());
        EXPECT_FALSE(line->_downMark->ActiveSelf());
    }
    for (LootboxDropLine* line : popup->_raritiesRv) {
        SCOPED_TRACE(LootboxDropLine::RarityLabel(line->Rarity()));
        const float mine = share(rv, line->Rarity()), theirs = share(free, line->Rarity());
        EXPECT_EQ(line->_chance->text, LootboxDropLine::FormatChance(mine));
        EXPECT_EQ(line->_upMark->ActiveSelf(), mine > theirs);
        EXPECT_EQ(line->_downMark->ActiveSelf(), mine < theirs);
    }
    EXPECT_TRUE(popup->_raritiesRv.back()->_upMark->ActiveSelf()) << "the epic only the video box has";
    std::filesystem::remove_all(overlay);
}

// The claim updates the map first and then opens the free common box in the real loot-box
// window, which closes the popup; a second claim in the same victory gives nothing more.
TEST(PickaxeBossVictoryPopup, TheClaimUpdatesTheBossThenOpensTheFreeBox) {
    Expedition e;
    std::vector<std::string> heard;
    auto update = e.game->Model<PickaxeBossUpdateSignal>().AddListener([&] { heard.push_back("update"); });
    auto show = e.game->Model<ShowGachaLootBoxSignal>().AddListener([&](eLootBoxType type, eLootBoxSubtype subtype) {
        heard.push_back(std::string("box ") + std::string(EnumInfo<eLootBoxType>::NameOf(type)) + " " +
                        std::string(EnumInfo<eLootBoxSubtype>::NameOf(subtype)));
    });
    e.game->Signal<PickaxeBossVictorySignal>();
    e.game->Advance(0.6);
    auto* popup = e.Open<PickaxeBossVictoryPopup>();
    ASSERT_NE(popup, nullptr);
    e.game->TapOn(popup->_claimButton, 0.1);
    popup->OnClaim();
    e.game->Advance(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"update", "box Pickaxe CommonBox"}));
    EXPECT_NE(e.Open<GachaLootBoxWindow>(), nullptr) << "the real opening";
    EXPECT_EQ(e.Open<PickaxeBossVictoryPopup>(), nullptr);
}

// Offline with no ticket the video claim is dead, and even called it shows nothing and opens nothing.
TEST(PickaxeBossVictoryPopup, AVideoClaimWithNeitherVideoNorTicketDoesNothing) {
    Expedition e;
    // The video loaded at the start is used up elsewhere and no new one loads.
    dynamic_cast<LocalRVService&>(e.game->Model<IRVService>()).Network().GetSettings().loadSucceeds = false;
    e.game->Model<IRVService>().ShowRewarded(RewardedModel::kAdUnitId, std::string("elsewhere"), nullptr);
    e.game->Advance(0.3);
    ASSERT_FALSE(e.game->Model<IRewardedTimeSkips>().IsRewardedReady());
    ASSERT_EQ(e.game->Model<StorageModel>().Count(eStorageItem::AdTicket), 0.0);
    int boxes = 0, updates = 0;
    auto show = e.game->Model<ShowGachaLootBoxSignal>().AddListener([&](eLootBoxType, eLootBoxSubtype) { ++boxes; });
    auto update = e.game->Model<PickaxeBossUpdateSignal>().AddListener([&] { ++updates; });
    e.game->Signal<PickaxeBossVictorySignal>();
    e.game->Advance(0.6);
    auto* popup = e.Open<PickaxeBossVictoryPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_rewardedClaimButton->IsInteractable());
    e.game->TapOn(popup->_rewardedClaimButton, 0.4);
    popup->OnRewardedClaim();
    e.game->Advance(0.5);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(e.Open<PickaxeBossVictoryPopup>(), popup);
}

// Bad content: boxes whose chances are all 0 show 0 % on every line, without marks or a division.
TEST(PickaxeBossVictoryPopup, ChancesAllZeroShowZeroEverywhere) {
    const auto overlay = EditedOverlay("zero", "GachaLootBoxes.json", [](std::string& text) {
        EditBossBoxItems(text, {"Pickaxe", "PickaxeRV"}, [](nlohmann::json& item) { item["Weight"] = 0; });
    });
    testsupport::ExpectLog("a boss box whose chances sum to 0");
    testsupport::AllowLog("GACHA :: .*");  // the box documents' own complaints about zero weights
    Expedition e(TestGame::Options{.contentOverlay = overlay});
    e.game->Signal<PickaxeBossVictorySignal>();
    e.game->Advance(0.6);
    auto* popup = e.Open<PickaxeBossVictoryPopup>();
    ASSERT_NE(popup, nullptr);
    for (const auto* lines : {&popup->_raritiesFree, &popup->_raritiesRv})
        for (LootboxDropLine* line : *lines) {
            EXPECT_EQ(line->_chance->text, "0%");
            EXPECT_FALSE(line->_upMark->ActiveSelf());
            EXPECT_FALSE(line->_downMark->ActiveSelf());
        }
    std::filesystem::remove_all(overlay);
}

// Below campfire 3 a lost fight opens the defeat popup (from campfire 3 the gear-up offer instead,
// see PickaxeCommands); its okay sends the hero to idle only when not there already.
TEST(PickaxeBossDefeatPopup, OkaySendsTheHeroToIdleOnlyWhenNotThereAlready) {
    for (const bool fighting : {true, false}) {
        SCOPED_TRACE(fighting);
        Expedition e;
        int idles = 0;
        auto idle = e.game->Model<PickaxeStartIdleSignal>().AddListener([&] { ++idles; });
        if (fighting) e.pickaxe->SwitchToBossFightMode();
        e.game->Signal<PickaxeBossDefeatSignal>();
        e.game->Advance(0.6);
        auto* popup = e.Open<PickaxeBossDefeatPopup>();
        ASSERT_NE(popup, nullptr);
        e.game->TapOn(popup->_okayButton, 0.6);
        EXPECT_EQ(e.Open<PickaxeBossDefeatPopup>(), nullptr);
        EXPECT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::Idle);
        EXPECT_EQ(idles, fighting ? 1 : 0);
    }
}

// The shipped link, by taps: at campfire 3 the third boss beats the bare hero in a real fight;
// the gear offer opens in place of the defeat popup, and its close button sends him to idle.
TEST(PickaxeBossDefeatPopup, ALostFightAtCampfireThreeOpensTheGearOfferWhoseCloseSendsTheHeroToIdle) {
    TestGame::Options options;
    options.tutorialsDone = true;
    options.preparedData = {"CampfireThree"};
    Expedition e(std::move(options));
    ASSERT_NE(e.hud, nullptr);
    e.Battle().CurrentBossIndex = 2;
    e.Battle().BossCooldownLeft = 0.f;
    e.pickaxe->SwitchToIdleMode();
    e.game->Advance(0.3);
    auto* popup = e.TapTheBossButton();
    ASSERT_NE(popup, nullptr);
    ASSERT_LT(e.pickaxe->CalculatePowerLevel(e.pickaxe->CalculateCurrentPlayerStats()),
              e.pickaxe->CalculatePowerLevel(e.pickaxe->CalculateCurrentBossStats()));
    e.game->TapOn(popup->_fightButton, 0.6);
    ASSERT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::BossFight);
    auto* offer = static_cast<PickaxeSpecialOfferPopup*>(nullptr);
    for (int i = 0; i < 120 && !(offer = e.Open<PickaxeSpecialOfferPopup>()); ++i) e.game->Advance(0.25);
    ASSERT_NE(offer, nullptr) << "the lost fight brings the gear offer";
    EXPECT_EQ(e.Open<PickaxeBossDefeatPopup>(), nullptr);
    e.game->Advance(1.0);
    EXPECT_EQ(e.Open<PickaxeBossDefeatPopup>(), nullptr) << "not after it either";
    ASSERT_NE(offer->closeButton, nullptr);
    e.game->TapOn(offer->closeButton, 0.6);
    EXPECT_EQ(e.Open<PickaxeSpecialOfferPopup>(), nullptr);
    EXPECT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::Idle);
}

}  // namespace
}  // namespace campfire
