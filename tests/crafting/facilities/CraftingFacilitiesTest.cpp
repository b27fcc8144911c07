/*
 * Checks how the crafting buildings on the map show the state of the crafting model and what a
 * click on them does. Boot starts a game from chosen save records and steps it until the refinery
 * is on the map. The tests then change the model's SaveData or raise its events by hand, and the
 * buildings answer at once where they listen to an event, or after some frames where they animate
 * or check at intervals. The observatory and the temple depend on the campfire's level instead,
 * and their tests look for the alert or window that a click brings up.
 */
#include <gtest/gtest.h>

#include "crafting/ui/LostTempleWindow.h"
#include "crafting/ui/ObservatoryWindow.h"
#include "crafting/ui/ResourcesCraftingWindow.h"
#include "ui/windows/WindowsService.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "crafting/facilities/LostTempleFacility.h"
#include "crafting/facilities/ObservatoryFacility.h"
#include "crafting/facilities/RefineryFacility.h"
#include "crafting/facilities/WorkshopFacility.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "tests/world/EconomyGame.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/UpgradeCampfireAlert.h"
#include "ui/alerts/UpgradeCampfireAlertRequest.h"
#include "ui/components/RotatorComponent.h"
#include "world/facilities/CraftingFacilityPlaceholder.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

// Both facilities are unlocked, with no slots or recipes recorded, so no craft is under way at the
// start.
const char* kBothBuilt = R"({"refinery":{"IsFeatureUnlocked":true,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},"workbench":{"IsFeatureUnlocked":true,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},"fresh":false})";
// Here the workbench stays locked, so only the refinery is built.
const char* kRefineryBuilt = R"({"refinery":{"IsFeatureUnlocked":true,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},"workbench":{"IsFeatureUnlocked":false,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},"fresh":false})";

struct Crafting : ::testing::Test {
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;

    // Saves and content have to be in setup before setup.Boot() is called. The helper returns void
    // because gtest's ASSERT macros can only leave a void function.
    void Boot(std::map<std::string, std::string> saves = {}) {
        setup.saves = std::move(saves);
        game = setup.Boot();
        // The map may need several frames to load, so the game is stepped until the refinery turns
        // up, for at most 300 x 0.05 = 15 s of game time.
        for (int i = 0; i < 300 && !Find<RefineryFacility>(); ++i) game->Advance(0.05);
        ASSERT_NE(Find<RefineryFacility>(), nullptr) << "the map never loaded";
    }
    template <class T>
    T* Find() {
        return game->Game().Runtime().Scenes().FindObjectOfType<T>(true);
    }
    ResourcesCraftingModel& Model() { return game->Model<ResourcesCraftingModel>(); }
};

TEST_F(Crafting, ALockedRefineryIsHiddenAndDeafUntilItsFeatureUnlocksThenPopsIn) {
    Boot();
    auto& refinery = *Find<RefineryFacility>();
    ASSERT_TRUE(refinery._visuals && refinery._clickTrigger);
    EXPECT_FALSE(refinery._visuals->ActiveSelf());
    EXPECT_FALSE(refinery._clickTrigger->Enabled());
    // Only the lines written after this point are searched, because the start may have logged
    // about windows on its own.
    const auto before = game->LogLines().size();
    refinery.Clicked();
    for (auto i = before; i < game->LogLines().size(); ++i) EXPECT_EQ(game->LogLines()[i].find("WINDOWS ::"), std::string::npos);

    Model().UnlockFeature(eCraftingType::Refined);
    EXPECT_TRUE(refinery._visuals->ActiveSelf());
    EXPECT_TRUE(refinery._clickTrigger->Enabled());
    // The building is active from the moment of unlocking, so only its scale shows that it is
    // animated. The pop is still running after 0.1 s and over by 0.3 s.
    game->Advance(0.1);
    EXPECT_LT(refinery._visuals->GetTransform().LocalScale().x, 1.f) << "popping in";
    game->Advance(0.2);
    EXPECT_FLOAT_EQ(refinery._visuals->GetTransform().LocalScale().x, 1.f);
    auto& workshop = *Find<WorkshopFacility>();
    EXPECT_FALSE(workshop._visuals->ActiveSelf()) << "the workshop's own feature is still locked";

    refinery.Clicked();
    game->Advance(0.6);
    EXPECT_TRUE(game->Model<WindowsService>().IsWindowOpened<ResourcesCraftingWindow>()) << "the building opens its screen";
}

TEST_F(Crafting, WorkAndAMissingInputShowOnTheirOwnBuildingOnly) {
    Boot({{"ResourcesCraftingModelSave", kBothBuilt}});
    auto& refinery = *Find<RefineryFacility>();
    auto& workshop = *Find<WorkshopFacility>();
    ASSERT_TRUE(refinery._workingParticles && refinery._sawRotation && refinery._exclamationMark);
    EXPECT_FALSE(refinery.IsWorking());
    EXPECT_FALSE(refinery._sawRotation->Enabled());

    Model().SaveData->Refinery.CraftSlots.clear();
    // Writing straight into the save data raises no event, so the one the building listens for is
    // raised by hand right after it.
    Model().SaveData->Refinery.CraftSlots.push_back({0, true, true, {3, true, 10.0f, 10.0f}});
    Model().OnCraftProcesingStarted.Raise(eCraftingType::Refined, 0);
    EXPECT_TRUE(refinery.IsWorking());
    EXPECT_TRUE(refinery._workingParticles->IsPlaying());
    EXPECT_TRUE(refinery._sawRotation->Enabled());
    EXPECT_FALSE(workshop.IsWorking());
    EXPECT_FALSE(workshop._workingParticles->IsPlaying());

    // The slot keeps its recipe but stops: it lacks the inputs.
    Model().SaveData->Refinery.CraftSlots[0].ReceiptdInfo.CraftInProgress = false;
    // The particles stop as soon as the event is heard, while the mark waits for the building's
    // half-second check. 0.55 s is just past one check, and the mark then needs a little longer to
    // grow to full size.
    Model().OnSlotHasNewReceipt.Raise(eCraftingType::Refined, 0);
    EXPECT_FALSE(refinery._workingParticles->IsPlaying());
    game->Advance(0.55);
    EXPECT_TRUE(refinery.IsExclamationMarkActive());
    EXPECT_TRUE(refinery._exclamationMark->ActiveSelf());
    game->Advance(0.4);
    EXPECT_FLOAT_EQ(refinery._exclamationMark->GetTransform().LocalScale().x, 1.f);
    EXPECT_FALSE(workshop.IsExclamationMarkActive());

    // No event is raised this time: the building has to find the emptied slot by its own check.
    Model().SaveData->Refinery.CraftSlots[0].ReceiptdInfo.ReceiptID = -1;
    // Stops on the first step where the flag drops, within 12 x 0.05 = 0.6 s. A longer fixed wait
    // could run past the shrinking, and the mark would already be switched off.
    for (int i = 0; i < 12 && refinery.IsExclamationMarkActive(); ++i) game->Advance(0.05);
    EXPECT_FALSE(refinery.IsExclamationMarkActive()) << "checked every half second";
    EXPECT_TRUE(refinery._exclamationMark->ActiveSelf()) << "shrinking away";
    game->Advance(0.4);
    EXPECT_FALSE(refinery._exclamationMark->ActiveSelf());
}

TEST_F(Crafting, AProductFindsAFreeSpotOrReusesTheNewestAndEachLabelFreesItsSpotAtItsEnd) {
    Boot({{"ResourcesCraftingModelSave", kRefineryBuilt}});
    auto& refinery = *Find<RefineryFacility>();
    ASSERT_EQ(refinery._animationPlaceholders.size(), 3u);
    int freed = 0;
    std::vector<engine::Subscription> heard;
    // One counter serves all three spots, so it would also show a spot being freed that should not
    // be.
    for (auto* p : refinery._animationPlaceholders) heard.push_back(p->OnBecomeFree.Subscribe([&] { ++freed; }));

    Model().OnSomethingCrafted.Raise(eCraftingType::Refined, 7);
    ASSERT_EQ(refinery.ActiveAnimations().size(), 1u);
    auto* first = refinery.ActiveAnimations().back();
    EXPECT_TRUE(first->IsBusy());
    Model().OnSomethingCrafted.Raise(eCraftingType::Items, 7);  // the workshop's product is not the refinery's
    EXPECT_EQ(refinery.ActiveAnimations().size(), 1u);

    game->Advance(0.5);
    // Only the first spot carries a label; the others are marked by hand so that the next product
    // finds nothing free and falls back on the newest active spot.
    for (auto* p : refinery._animationPlaceholders) p->SetBusy(true);  // every spot taken
    freed = 0;
    Model().OnSomethingCrafted.Raise(eCraftingType::Refined, 7);
    ASSERT_EQ(refinery.ActiveAnimations().size(), 1u);
    EXPECT_EQ(refinery.ActiveAnimations().back(), first) << "the newest spot shows the new product too";

    // Counted from the first product, the second came at 0.5 s and the clock now reaches 1.7 s.
    // The second label ends at 0.5 + 1.6 = 2.1 s, which the later wait up to 2.3 s covers. The
    // spots marked by hand have no label to end, so they add nothing to the count.
    game->Advance(1.2);  // the first label ends at 1.6 s
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(first->IsBusy()) << "the earlier label on the reused spot frees it at its own end";
    // The spot leaves the active list at the first label's end, even though the second label is
    // still running on it.
    EXPECT_TRUE(refinery.ActiveAnimations().empty());
    game->Advance(0.6);
    EXPECT_EQ(freed, 2) << "and the later one frees it again at its end";
}

TEST_F(Crafting, ARefineryWithoutProductSpotsSaysSoAndGoesOn) {
    std::ifstream in(std::filesystem::path(Game::DefaultContentDir()) / "Templates" / "Refinery.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string doc = text.str();
    const auto key = doc.find("\"_animationPlaceholders\"");
    ASSERT_NE(key, std::string::npos);
    // Renaming the key keeps the template valid JSON, but the refinery no longer finds its list of
    // spots. The assertion above fails the test if the template has no such key, instead of
    // letting it go on with nothing changed.
    doc.replace(key, std::string("\"_animationPlaceholders\"").size(), "\"_unusedPlaceholders\"");
    setup.content["Templates/Refinery.json"] = doc;
    Boot({{"ResourcesCraftingModelSave", kRefineryBuilt}});
    EXPECT_TRUE(game->Logged("has no product placeholders"));
    auto& refinery = *Find<RefineryFacility>();
    // Without spots there is no newest one to fall back on either, so the product is simply not
    // shown.
    Model().OnSomethingCrafted.Raise(eCraftingType::Refined, 7);
    game->Advance(0.2);
    EXPECT_TRUE(refinery.ActiveAnimations().empty());
    EXPECT_TRUE(refinery._visuals->ActiveSelf()) << "the building itself still shows";
}

TEST_F(Crafting, TheObservatoryAndTempleOpenFromCampfireLevelFiveAndNameThatLevelBefore) {
    // The facility of type 1 is the campfire, one level short of the 5 that both buildings ask
    // for.
    Boot({{"MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":4}],"fresh":false})"}});
    auto& alerts = game->Model<AlertsModel>();
    auto* observatory = Find<ObservatoryFacility>();
    auto* temple = Find<LostTempleFacility>();
    ASSERT_TRUE(observatory && temple);
    // Both buildings are reached through their common base, so the same steps check each of them.
    for (CampfireGatedFacility* building : {static_cast<CampfireGatedFacility*>(observatory), static_cast<CampfireGatedFacility*>(temple)}) {
        building->Clicked();
        game->Advance(0.2);
        ASSERT_TRUE(alerts.IsOnScreen(typeid(UpgradeCampfireAlertRequest)));
        auto* alert = dynamic_cast<UpgradeCampfireAlert*>(alerts.Find(typeid(UpgradeCampfireAlertRequest)));
        ASSERT_TRUE(alert && alert->_levelLabel);
        EXPECT_EQ(alert->_levelLabel->text, "LVL 5");
        // Both buildings ask for the same type of alert. If the first one were still up, the next
        // check would pass without the second building having done anything.
        for (int i = 0; i < 300 && alerts.IsOnScreen(typeid(UpgradeCampfireAlertRequest)); ++i) game->Advance(0.05);
        ASSERT_FALSE(alerts.IsOnScreen(typeid(UpgradeCampfireAlertRequest))) << "the alert goes away before the next building";
    }
}

TEST_F(Crafting, AtCampfireLevelFiveTheObservatoryAndTempleAskForTheirScreens) {
    // Exactly the required level; with the test above it pins the border between 4 and 5.
    Boot({{"MapFacilitiesModelSave", R"({"facilities":[{"type":1,"lvl":5}],"fresh":false})"}});
    auto& windows = game->Model<WindowsService>();
    Find<ObservatoryFacility>()->Clicked();
    game->Advance(0.6);
    EXPECT_FALSE(game->Model<AlertsModel>().IsOnScreen(typeid(UpgradeCampfireAlertRequest)));
    EXPECT_TRUE(windows.IsWindowOpened<ObservatoryWindow>());
    // The observatory's window is closed and given time to go, so the temple is clicked with no
    // other screen in the way.
    windows.CloseAllWindows(true);
    game->Advance(0.6);
    Find<LostTempleFacility>()->Clicked();
    game->Advance(0.6);
    EXPECT_TRUE(windows.IsWindowOpened<LostTempleWindow>());
}

}  // namespace
}  // namespace campfire
