#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "base/enums/eShopCategory.h"
#include "base/enums/eShopOfferType.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "pickaxe/PickaxeLootGenerator.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/lootboxes/GachaLootBoxWindow.h"
#include "pickaxe/popups/PickaxeBossVictoryPopup.h"
#include "pickaxe/popups/PickaxeLootPopup.h"
#include "progression/tutorial/TutorialModel.h"
#include "shop/offers/ShopModel.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

bool Until(TestGame& game, double seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) game.Frame();
    return done();
}

// The player's finger on a control of the expedition once it is on screen (its marker names it).
void TapWhenShown(TestGame& game, const std::string& marker, double wait = 5.0) {
    auto& markers = game.Model<TutorialMarkerRegistry>();
    ASSERT_TRUE(Until(game, wait, [&] {
        auto* m = markers.Get(marker);
        return m && m->Object().ActiveInHierarchy();
    })) << marker << " never showed";
    game.Advance(0.6);  // a popup's opening animation
    game.TapOnMarker(marker, 0.2);
}

// Card by card to the grid, then the close button once its panel has faded in.
void PlayTheBox(TestGame& game, GachaLootBoxWindow& box) {
    for (int tap = 0; tap < 12 && !box.IsAllCardsShown(); ++tap) game.Tap({270.f, 420.f}, 0.95);
    ASSERT_TRUE(box.IsAllCardsShown());
    ASSERT_TRUE(Until(game, 3.0, [&] { return box._closePanel && box._closePanel->alpha >= 1.f; }));
    game.TapOn(box._closeButton, 1.0);
}

GachaLootBoxWindow* OpenBox(TestGame& game) {
    auto& windows = game.Model<WindowsService>();
    Until(game, 2.0, [&] { return windows.IsWindowOpened<GachaLootBoxWindow>(); });
    return windows.IsWindowOpened<GachaLootBoxWindow>() ? dynamic_cast<GachaLootBoxWindow*>(windows.FindInstance("GachaLootBoxWindow")) : nullptr;
}

// A player past every tutorial reaches campfire 3 with no expedition record and plays the first
// expedition by taps: three loots equip the fixed items, the first boss falls, the victory's claim
// opens its box in the real window, played to the grid and closed. The gear record holds the
// box's items and the count of boxes opened. A restart opens the gear-up offers again from the
// campfire's level, and a box asked for by hand opens the same window with the fixed second box.
TEST(FirstExpeditionBox, ThePlayersFirstBossBoxIsOpenedOnScreenAndSaved) {
    const auto data = std::filesystem::temp_directory_path() / ("first-box-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::vector<std::string> firstBox;
    {
        TestGame::Options o;
        o.dataDir = data;
        auto game = TestGame::Boot(std::move(o));
        auto& pickaxe = game->Model<PickaxeModel>();
        // The levels free castaways, whose dialogs would shade the bar.
        game->Model<TutorialModel>().SetDialogsDisabled();
        auto& facilities = game->Model<MapFacilitiesModel>();
        while (facilities.GetFacilityLevel(eFacilityType::CampFire) < 3) facilities.UpgradeFacility(eFacilityType::CampFire);
        game->Advance(0.5);
        Until(*game, 30.0, [&] { return !game->Model<SurvivorsModel>().WaitingForSurvivorsSpawn(); });
        NavigationBarButton* tab = nullptr;
        for (auto* button : game->Game().Runtime().Scenes().FindObjectsOfType<NavigationBarButton>(true))
            if (button->type == eNavigationBarItemType::Pickaxe) tab = button;
        ASSERT_TRUE(tab && !tab->IsLocked());
        game->TapOn(tab, 0.5);
        ASSERT_TRUE(Until(*game, 10.0, [&] { return pickaxe.IsPickaxeLoaded(); }));
        game->Advance(1.5);

        auto& windows = game->Model<WindowsService>();
        for (int loot = 0; loot < 3; ++loot) {
            SCOPED_TRACE(loot);
            ASSERT_NO_FATAL_FAILURE(TapWhenShown(*game, "PickaxeLootButton"));
            ASSERT_TRUE(Until(*game, 30.0, [&] { return windows.IsWindowOpened<PickaxeLootPopup>(); })) << "the run paid its loot";
            ASSERT_NO_FATAL_FAILURE(TapWhenShown(*game, "PickaxeEquipButton"));
            game->Advance(0.7);
        }
        for (ePickaxeItemType type : PickaxeLootGenerator::START_LOOT_ITEMS) {
            const auto& worn = pickaxe.BattleData().PlayerEquip();
            EXPECT_TRUE(std::any_of(worn.begin(), worn.end(), [type](const PickaxePlayerEquip& e) { return e.SlotType == type && e.Level == 1; }))
                << "no first loot of type " << static_cast<int>(type);
        }

        std::vector<std::pair<eLootBoxType, eLootBoxSubtype>> asked;
        const auto listener = game->Model<ShowGachaLootBoxSignal>().AddListener(
            [&](const eLootBoxType& type, const eLootBoxSubtype& subtype) { asked.emplace_back(type, subtype); });
        ASSERT_NO_FATAL_FAILURE(TapWhenShown(*game, "PickaxeBossButton"));
        ASSERT_NO_FATAL_FAILURE(TapWhenShown(*game, "PickaxeFightButton"));
        ASSERT_TRUE(Until(*game, 90.0, [&] { return windows.IsWindowOpened<PickaxeBossVictoryPopup>(); })) << "the first boss fell";
        EXPECT_EQ(pickaxe.BattleData().BossIndex(), 1);
        ASSERT_NO_FATAL_FAILURE(TapWhenShown(*game, "PickaxeRewardClaimButton"));
        ASSERT_EQ(asked, (std::vector<std::pair<eLootBoxType, eLootBoxSubtype>>{{eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox}}));
        GachaLootBoxWindow* box = OpenBox(*game);
        ASSERT_TRUE(box) << "the claim opens the box on screen";
        EXPECT_FALSE(windows.IsWindowOpened<PickaxeBossVictoryPopup>()) << "the popup closed first";
        ASSERT_NO_FATAL_FAILURE(PlayTheBox(*game, *box));
        EXPECT_FALSE(windows.IsWindowOpened<GachaLootBoxWindow>());

        const auto& items = game->Model<GachaItemsModel>().Items();
        ASSERT_FALSE(items.empty());
        const auto gear = game->SaveOnDisk("GachaItemsModelSave");
        for (const auto& item : items) {
            firstBox.push_back(item->Id());
            EXPECT_TRUE(gear.Contains("\"" + item->Id() + "\"")) << item->Id() << " " << gear;
        }
        EXPECT_TRUE(game->SaveOnDisk("GachaLootBoxesModelSave").Contains("\"opened\":1")) << game->SaveOnDisk("GachaLootBoxesModelSave");
    }

    TestGame::Options o;
    o.dataDir = data;
    auto game = TestGame::Boot(std::move(o));
    auto& shop = game->Model<ShopModel>();
    EXPECT_FALSE(shop.GetOffers(eShopOfferType::SpecialOffer, eShopCategory::GearUp).empty()) << "unlocked again from the campfire's level";
    EXPECT_FALSE(shop.GetOffers(eShopOfferType::Pickaxes, eShopCategory::GearUp).empty());
    const auto& items = game->Model<GachaItemsModel>().Items();
    ASSERT_EQ(items.size(), firstBox.size()) << "the first box's items came back";

    // Mechanism only: the signal any reward sends (the slime chest's claim sends the same, see the
    // slime waves' test) opens the same window; this is the second box ever, a rare head in it.
    const auto rareHeads = [&items] {
        return std::count_if(items.begin(), items.end(), [](const auto& i) { return i->Type() == eGachaItemType::Head && i->Rarity() == eGachaItemRarity::Rare; });
    };
    const auto headsBefore = rareHeads();
    game->Signal<ShowGachaLootBoxSignal>(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox);
    GachaLootBoxWindow* box = OpenBox(*game);
    ASSERT_TRUE(box);
    ASSERT_NO_FATAL_FAILURE(PlayTheBox(*game, *box));
    ASSERT_EQ(items.size(), firstBox.size() + 2);
    EXPECT_EQ(rareHeads(), headsBefore + 1);
    EXPECT_TRUE(game->SaveOnDisk("GachaLootBoxesModelSave").Contains("\"opened\":2")) << game->SaveOnDisk("GachaLootBoxesModelSave");
    game.reset();
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace campfire
