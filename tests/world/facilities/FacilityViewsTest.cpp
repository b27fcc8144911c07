/*
 * Boots the real island and checks what its buildings show and how the storage answers a click.
 * The fixture advances the game until the storage has a view, then reads the active level looks
 * through the facilities model. One test follows the timed swap of looks after level-ups from a
 * save; the other starts fresh and clicks the storage while its tutorial gate is closed. Saves and
 * open tutorials must be set before Boot, which starts the game from them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/world/EconomyGame.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/alerts/CustomTextAlert.h"
#include "ui/alerts/CustomTextAlertRequest.h"
#include "ui/windows/WindowsService.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/facilities/BasicFacility.h"
#include "world/facilities/FacilityVisuals.h"
#include "world/facilities/StorageFacility.h"
#include "world/storage/StorageWindow.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

// The shipped island, its buildings made from their own templates.
struct Buildings : ::testing::Test {
    EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;

    void Boot(std::map<std::string, std::string> saves = {}) {
        setup.saves = std::move(saves);
        game = setup.Boot();
        // Waits at most 300 * 0.05 = 15 game seconds and stops as soon as the storage has a view.
        for (int i = 0; i < 300 && !View(eFacilityType::Storage); ++i) game->Advance(0.05);
        ASSERT_NE(View(eFacilityType::Storage), nullptr) << "the map never loaded";
    }
    MapFacilitiesModel& Facilities() { return game->Model<MapFacilitiesModel>(); }
    BasicFacility* View(eFacilityType type) {
        auto* record = Facilities().GetFacility(type);
        // Null covers three cases: the type is not registered, it has no view yet, or its view is
        // not a BasicFacility.
        return record ? dynamic_cast<BasicFacility*>(record->View()) : nullptr;
    }
    // The levels whose look is switched on.
    std::vector<int> Shown(eFacilityType type) {
        std::vector<int> levels;
        auto* view = View(type);
        // No building has level -1, so a missing view or missing visuals cannot be mistaken for an
        // empty list, which means every look is off.
        if (!view || !view->_levelVisuals) return {-1};
        for (const auto& set : view->_levelVisuals->_visuals)
            if (set.Target && set.Target->ActiveSelf()) levels.push_back(set.Level);
        return levels;
    }
    // Needs a view with level visuals, so call it only after the view has been asserted. A level
    // without a look gives null.
    engine::SceneObject* Look(eFacilityType type, int level) {
        for (const auto& set : View(type)->_levelVisuals->_visuals)
            if (set.Level == level) return set.Target;
        return nullptr;
    }
};

const char* kUnlocked = R"({"refinery":{"IsFeatureUnlocked":true,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},"workbench":{"IsFeatureUnlocked":true,"CraftSlots":[],"Receipts":[],"LastUnlockedOrderID":0},"fresh":false})";

TEST_F(Buildings, EachShowsTheLookOfItsSavedLevelAndSwapsItOutThenInOnALevelUp) {
    // Types 3, 6 and 7 are the numbers of the storage, refinery and workshop, matching the saved
    // levels 2, 4 and 3 in the cases below.
    Boot({{"MapFacilitiesModelSave", R"({"facilities":[{"type":3,"lvl":2},{"type":6,"lvl":4},{"type":7,"lvl":3}],"fresh":false})"},
          {"ResourcesCraftingModelSave", kUnlocked}});
    struct Case {
        eFacilityType type;
        int saved;
        std::size_t looks;
    };
    // Each saved level is below its number of looks, so a look for saved + 1 exists to swap to.
    const Case cases[] = {{eFacilityType::Storage, 2, 3}, {eFacilityType::Refinery, 4, 5}, {eFacilityType::Workshop, 3, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_NE(View(c.type), nullptr);
        ASSERT_EQ(View(c.type)->_levelVisuals->_visuals.size(), c.looks) << "one look per level of the building";
        EXPECT_EQ(Shown(c.type), std::vector<int>{c.saved}) << "the saved level's look, at once";
        // All three level up before any time passes, so the checks below share one timeline.
        Facilities().UpgradeFacility(c.type);
    }
    // Half of the 0.3 s pop-out.
    game->Advance(0.15);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* old = Look(c.type, c.saved);
        EXPECT_TRUE(old->ActiveSelf()) << "the old look is still popping out";
        EXPECT_LT(old->GetTransform().LocalScale().x, 1.f);
        EXPECT_FALSE(Look(c.type, c.saved + 1)->ActiveSelf()) << "the new one waits for it";
    }
    game->Advance(0.25);  // 0.4 s: the pop-out (0.3 s) is over, the pop-in (0.2 s) runs
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Shown(c.type), std::vector<int>{c.saved + 1});
        EXPECT_LT(Look(c.type, c.saved + 1)->GetTransform().LocalScale().x, 1.f);
    }
    // 0.7 s in total, past the 0.5 s that both pops take together.
    game->Advance(0.3);
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Look(c.type, c.saved + 1)->GetTransform().LocalScale().x, 1.f);

    // At its highest level a level-up finds every look in place and changes nothing.
    Facilities().UpgradeFacility(eFacilityType::Storage);
    // Longer than a whole swap, so one started by mistake would have run its course and shown up
    // in the checks.
    game->Advance(0.6);
    EXPECT_EQ(Facilities().GetFacilityLevel(eFacilityType::Storage), 3);
    EXPECT_EQ(Shown(eFacilityType::Storage), std::vector<int>{3});
}

TEST_F(Buildings, AFreshGameShowsTheFirstLooksAndTheStorageStaysShutUntilTheSalesTutorial) {
    setup.tutorialsLeft = {2};  // the storage's gate is the sales tutorial
    Boot();
    // Without a saved level each building shows look 1.
    EXPECT_EQ(Shown(eFacilityType::Storage), std::vector<int>{1});
    EXPECT_EQ(Shown(eFacilityType::Refinery), std::vector<int>{1});
    ASSERT_NE(Facilities().GetFacility(eFacilityType::StorageZone), nullptr) << "the unloading ground is registered";

    auto* storage = dynamic_cast<StorageFacility*>(View(eFacilityType::Storage));
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->ResourcesIncomePoint().Position(), storage->Object().GetTransform().Position());
    // Calls the handler directly, without input or camera; the short advance after it gives the
    // alert time to appear.
    storage->Clicked();
    game->Advance(0.3);
    auto& alerts = game->Model<AlertsModel>();
    // Asserted, not just expected, because the alert found next is read from.
    ASSERT_TRUE(alerts.IsOnScreen(typeid(CustomTextAlertRequest)));
    auto* alert = dynamic_cast<CustomTextAlert*>(alerts.Find(typeid(CustomTextAlertRequest)));
    ASSERT_TRUE(alert && alert->_textLabel);
    EXPECT_EQ(alert->_textLabel->text, "KEEP PROGRESSING TO UNLOCK");
    // The click must give the message instead of the window, not both.
    EXPECT_FALSE(game->Model<WindowsService>().IsWindowOpened<StorageWindow>());
}

}  // namespace
}  // namespace campfire
