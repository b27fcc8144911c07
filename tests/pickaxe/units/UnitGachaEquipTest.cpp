/*
 * Checks that a pooled figure shows the gear held in the player's inventory slots, and its bare
 * shirt or legs where the matching slot is empty. The fixture boots a game from a template, an
 * animator controller and a save written as JSON strings, then takes the figure from the pool and
 * initialises it. The tests change the slots through the gear model, whose OnEquipUpdated event
 * makes the figure dress again, and read the result from the active flags of its child objects.
 * InitUnit dresses the figure and starts it following that event; storing it in the pool ends this
 * until the next InitUnit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/units/UnitGachaEquip.h"
#include "tests/world/EconomyGame.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"

namespace campfire {
namespace {

// A figure wearing the player's gear: bare shirt and legs, a body the gear hides, and the
// objects of three gear items (a hat, a shirt, two entries of one pair of trousers).
constexpr const char* kFigure = R"({"name": "Gear_Figure", "components": [
    {"type": "Unit", "_unitID": 0, "_unitType": 10, "Move": ".", "Animate": ".", "Stats": ".", "Objects": ".", "Resources": ".",
     "Emoji": ".", "Info": ".", "Interactions": ".", "Healthbar": ".", "Audio": ".", "_nonPublicModules": ["Figure"]},
    {"type": "UnitMove"}, {"type": "UnitAnimate", "_animator": "Figure"}, {"type": "UnitStats"}, {"type": "UnitObjects"},
    {"type": "UnitResources"}, {"type": "UnitEmoji"}, {"type": "UnitInfo"}, {"type": "UnitInteractions"}, {"type": "UnitHealthbar"},
    {"type": "UnitAudio"}],
  "children": [{"name": "Figure", "components": [{"type": "Animator", "controller": "Gear_Figure"},
    {"type": "UnitGachaEquip", "_emptyShirt": "BareShirt", "_emptyLegs": "BareLegs", "_body": "Body",
     "_equips": [{"ID": "cap_1", "Equip": "Cap"}, {"ID": "shirt_1", "Equip": "Shirt"},
                 {"ID": "jeans_1", "Equip": "Jeans"}, {"ID": "jeans_1", "Equip": "OtherJeans"}]}], "children": [
    {"name": "BareShirt", "components": [{"type": "MeshRenderer", "mesh": "box", "material": "unit"}]},
    {"name": "BareLegs", "components": [{"type": "MeshRenderer", "mesh": "box", "material": "unit"}]},
    {"name": "Body"},
    {"name": "Cap", "active": false},
    {"name": "Shirt", "active": false, "components": [{"type": "MeshRenderer", "mesh": "box", "material": "unit"}]},
    {"name": "Jeans", "active": false},
    {"name": "OtherJeans", "active": false}]}]})";

// A controller with the fixed parameters and one still state.
constexpr const char* kController = R"({"name": "Gear_Figure", "parameters": [
    {"name": "AnimatorState", "type": "Int", "value": 0}, {"name": "ChangeState", "type": "Trigger"},
    {"name": "WalkSpeed", "type": "Float", "value": 0}, {"name": "ProcessingSpeed", "type": "Float", "value": 1},
    {"name": "WeaponType", "type": "Int", "value": 0}, {"name": "AttackType", "type": "Int", "value": 1},
    {"name": "MeleeJump", "type": "Bool", "value": 0}, {"name": "Stunned", "type": "Bool", "value": 0},
    {"name": "BattleTrigger", "type": "Trigger"}, {"name": "Trigger", "type": "Trigger"}],
  "clips": [{"name": "still", "length": 1.0, "tracks": []}],
  "layers": [{"name": "Base", "weight": 1, "default": "Still", "states": [{"name": "Still", "clip": "still", "loop": true}], "transitions": []}]})";

// Slots: head, shirt, pants; the player owns the cap (worn), the shirt and the jeans.
constexpr const char* kGear = R"({"slots":[{"type":0,"busy":true,"item_id":1},{"type":1,"busy":false,"item_id":-1},)"
                              R"({"type":2,"busy":false,"item_id":-1}],"items":[)"
                              R"({"uniq_id":1,"id":"cap_1","lvl":1,"points":0.0,"benefits":[],"new":false},)"
                              R"({"uniq_id":2,"id":"shirt_1","lvl":1,"points":0.0,"benefits":[],"new":false},)"
                              R"({"uniq_id":3,"id":"jeans_1","lvl":1,"points":0.0,"benefits":[],"new":false}],)"
                              R"("last_benefit":0,"fresh":false})";

// Boots a new game for each test, so gear changed in one test never reaches another. The unit and
// equip pointers are borrowed from the running game and must not be deleted here.
struct GearGame : ::testing::Test {
    economy_testing::EconomyGame setup;
    // Declared after setup, so it is destroyed before it.
    std::unique_ptr<testing::TestGame> game;
    Unit* unit = nullptr;
    UnitGachaEquip* equip = nullptr;

    void SetUp() override {
        // The content and the save must be in place before Boot. The keys repeat the folder and
        // name that LoadTemplate and the figure's Animator ask for.
        setup.content["Templates/Gear_Figure.json"] = kFigure;
        setup.content["Animators/Gear_Figure.json"] = kController;
        // The save already has the cap in slot 0, so the figure is dressed in it before any test
        // calls Wear.
        setup.saves["GachaItemsModelSave"] = kGear;
        game = setup.Boot();
        auto tmpl = game->Game().Runtime().GetAssets().LoadTemplate("Templates", "Gear_Figure");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use unit and
        // equip without checking them again.
        ASSERT_TRUE(tmpl);
        unit = game->Model<IPoolService>().GetOrCreateObjectComponent<Unit>(tmpl, true);
        ASSERT_NE(unit, nullptr);
        unit->InitUnit();
        equip = unit->Object().Find("Figure")->GetComponent<UnitGachaEquip>();
        ASSERT_NE(equip, nullptr);
    }
    // The path is relative to the Figure child and must name an object of the template, as the
    // result of Find is used at once.
    bool Shown(const char* path) const { return unit->Object().Find(std::string("Figure/") + path)->ActiveSelf(); }
    // Wears an owned item through the model's equipping. No game operation empties a slot, so an
    // id of -1 takes the piece off by hand (mechanism only) and tells the figures.
    void Wear(int slot, int uniqueId) {
        // With an owned id the slot argument is not read. The id must be one from the save: 1 the
        // cap, 2 the shirt, 3 the jeans.
        auto& gear = game->Model<GachaItemsModel>();
        if (uniqueId != -1) {
            gear.EquipItem(*gear.GetItemByUniqueId(uniqueId));
            return;
        }
        GachaInventorySlot& s = *gear.Slots()[static_cast<std::size_t>(slot)];
        // The worn flag is cleared while the slot still gives access to its item. A slot that is
        // already empty skips this.
        if (s.Item()) s.Item()->SetEquipped(false, false);
        s.RemoveItem();
        // Raised last, so the figure finds the slot already empty when it dresses again.
        gear.OnEquipUpdated.Raise();
    }
};

TEST_F(GearGame, TheFigureWearsTheEquippedGearAndTheBareClothesWhereNothingIsWorn) {
    EXPECT_TRUE(Shown("Cap")) << "the worn cap";
    EXPECT_EQ(equip->Equipped(eGachaItemType::Head), unit->Object().Find("Figure/Cap"));
    EXPECT_TRUE(Shown("BareShirt"));
    EXPECT_TRUE(Shown("BareLegs"));
    EXPECT_FALSE(Shown("Body")) << "hidden under the gear";

    Wear(1, 2);
    EXPECT_TRUE(Shown("Shirt"));
    EXPECT_FALSE(Shown("BareShirt"));
    // Item 3 has the id jeans_1, which two entries of _equips share: Jeans comes first and is
    // shown, OtherJeans stays hidden.
    Wear(2, 3);
    EXPECT_TRUE(Shown("Jeans")) << "the first entry of an id";
    EXPECT_FALSE(Shown("OtherJeans"));
    EXPECT_FALSE(Shown("BareLegs"));

    // Emptying the slot must both hide the piece and bring the bare shirt back.
    Wear(1, -1);
    EXPECT_FALSE(Shown("Shirt"));
    EXPECT_TRUE(Shown("BareShirt"));
    EXPECT_EQ(equip->Equipped(eGachaItemType::Shirt), nullptr);
    // The template gives bare objects for the shirt and the legs only, so an empty head slot just
    // hides the cap.
    Wear(0, -1);
    EXPECT_FALSE(Shown("Cap"));
}

// The copies are made again at each change, so the new shirt flashes with the figure.
TEST_F(GearGame, NewClothesFlashWithTheFigure) {
    // The shirt was inactive when InitUnit ran in SetUp, so its copy can only come from this later
    // change.
    Wear(1, 2);
    UnitAnimate& animate = *unit->Controllers().Animate;
    auto* shirt = unit->Object().Find("Figure/Shirt")->GetComponent<engine::render::MeshRenderer>();
    ASSERT_NE(animate.CopyOf(*shirt), nullptr);
    EXPECT_EQ(animate.CopyOf(*unit->Object().Find("Figure/BareShirt")->GetComponent<engine::render::MeshRenderer>()), nullptr)
        << "hidden now: left with its own material";
    animate.TryPlayHitEffect();
    // One frame at 60 frames a second lets the hit effect reach the materials. The keyword is then
    // read from the renderer's current material, which shows that the shirt itself is flashing.
    game->Advance(1.0 / 60.0);
    EXPECT_TRUE(shirt->GetMaterial()->IsKeywordEnabled(UnitAnimate::RECOLOR_KEYWORD));
}

TEST_F(GearGame, AStoredFigureStopsFollowingTheGearAndIsDressedAgainWhenReused) {
    auto& pool = game->Model<IPoolService>();
    pool.Store(unit);
    // The figure is the only follower in this game, so no subscriber may be left once it is
    // stored.
    EXPECT_FALSE(game->Model<GachaItemsModel>().OnEquipUpdated.HasSubscribers());
    // The model still records the shirt as worn while the stored figure stays as it was; the later
    // InitUnit has to pick up this change.
    Wear(1, 2);
    EXPECT_FALSE(Shown("Shirt")) << "disposed: no longer following";
    auto tmpl = game->Game().Runtime().GetAssets().LoadTemplate("Templates", "Gear_Figure");
    Unit* again = pool.GetOrCreateObjectComponent<Unit>(tmpl, true);
    // Shown reads through unit, so the checks below mean something only if the pool returns that
    // same object.
    ASSERT_EQ(again, unit) << "the same figure from the pool";
    again->InitUnit();
    EXPECT_TRUE(Shown("Shirt")) << "dressed at Init";
    // The shirt can only disappear here if InitUnit subscribed the figure to the event again.
    Wear(1, -1);
    EXPECT_FALSE(Shown("Shirt")) << "following again";
}

}  // namespace
}  // namespace campfire
