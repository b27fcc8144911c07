/*
 * Checks the behaviour tree conditions that ask about the hero's weapon, and how condition fields
 * are validated when a tree is parsed. The first two tests write small trees to the scratch
 * folder, build a hero that runs one by name, arrange its weapons, advance frames and then read
 * the root status or the weapon state. The last test needs neither files nor a hero: it parses
 * JSON text directly and looks at the result and the captured log. All three use the task registry
 * that the rig's constructor fills.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/TreeLibrary.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LogWatch.h"
#include "tests/units/core/UnitRig.h"
#include "units/UnitsBindings.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"

namespace campfire::unit_testing {
namespace {

using engine::bt::TaskStatus;
using I = ePickaxeItems;
constexpr auto S = TaskStatus::Success;
constexpr auto F = TaskStatus::Failure;

constexpr I kPistol = I::px_com_ranged_1;   // Weapon_Pistol
constexpr I kBazooka = I::px_vip_bazooka;   // Weapon_RocketLauncher, the VIP item
constexpr I kAxe = I::px_com_melee_2;       // Weapon_LumberAxe
constexpr I kCap = I::px_com_cap_2;         // a hat, no weapon

// The expedition's hero with the game's conditions as its trees: a pistol, a bazooka and an axe,
// each with an object in the hand and a holster on the back.
struct WeaponConditionsRig : UnitRig {
    std::shared_ptr<UnitBehaviourTrees> trees;

    // The folder has to exist first, because the stream in Tree() creates files but no
    // directories. The tasks are registered and the trees bound before a test can build a hero.
    WeaponConditionsRig() {
        std::filesystem::create_directories(scratch.Path() / "BehaviourTrees");
        trees = std::make_shared<UnitBehaviourTrees>(rt->GetAssets());
        RegisterUnitTasks(trees->Tasks());
        rt->Injection().BindValue<UnitBehaviourTrees>(*trees, trees);
    }
    // The root is pasted in as raw JSON, so it must be a complete node. The temporary stream
    // closes at the end of the statement, so the file is fully written before a following Hero()
    // call names it.
    void Tree(const std::string& name, const std::string& root) {
        std::ofstream(scratch.Path() / "BehaviourTrees" / (name + ".json")) << R"({"root": )" << root << "}";
    }
    // The tree goes by the name given to Tree(). Weapon objects, holsters and the tree name are
    // all set before the unit is activated and initialised.
    Unit& Hero(const std::string& tree) {
        Unit& u = Make(eUnitType::SurvivorPickaxe, 0, glm::vec3(0.f), false, "Hero");
        auto& objects = u.Object().AddComponent<UnitObjects>();
        auto child = [&](const char* name) {
            auto& o = rt->Scenes().CreateObject(name);
            o.SetParent(&u.Object());
            return &o;
        };
        // The hand pool and the holster list below hold the same three keys, so a weapon added to
        // one needs its entry in the other.
        objects._pool = {{eUnitObject::Weapon_Pistol, child("Pistol")},
                         {eUnitObject::Weapon_RocketLauncher, child("Bazooka")},
                         {eUnitObject::Weapon_LumberAxe, child("Axe")}};
        objects._holster = {{eUnitObject::Weapon_Pistol, child("PistolHolster")},
                            {eUnitObject::Weapon_RocketLauncher, child("BazookaHolster")},
                            {eUnitObject::Weapon_LumberAxe, child("AxeHolster")}};
        u._modules.Objects = &objects;
        u.Object().AddComponent<UnitBehaviorTree>().tree = tree;
        u.Object().SetActive(true);
        u.InitUnit();
        return u;
    }
    static UnitBehaviorTree& Brain(Unit& u) { return *u.Object().GetComponent<UnitBehaviorTree>(); }
};

TEST_F(WeaponConditionsRig, TheWeaponConditionsReadTheWeaponInTheHand) {
    Tree("Melee", R"({"type": "PlayerHasMeleeWeapon"})");
    Tree("Ranged", R"({"type": "PlayerHasRangedWeapon"})");
    Tree("BarePlayer", R"({"type": "PlayerCustomWeapon", "requiredItem": "Undefined"})");
    Tree("PistolPlayer", R"({"type": "PlayerCustomWeapon", "requiredItem": "px_com_ranged_1"})");
    Tree("AxePlayer", R"({"type": "PlayerCustomWeapon", "requiredItem": "px_com_melee_2"})");
    // One row gives the weapons carried, the one activated, and the status expected from each of
    // the five trees.
    struct Case {
        const char* what;
        std::vector<I> carried;
        I inHand;  // Undefined: none taken in hand
        TaskStatus melee, ranged, bare, pistol, axe;
    };
    // With the axe in hand and the pistol holstered, Melee and AxePlayer succeed while Ranged,
    // BarePlayer and PistolPlayer fail: a carried pistol does not count. A hat in hand still reads
    // as bare.
    const Case cases[] = {
        {"nothing carried", {}, I::Undefined, F, F, S, F, F},
        {"carried, all holstered", {kPistol, kAxe}, I::Undefined, F, F, S, F, F},
        {"the pistol in hand", {kPistol, kAxe}, kPistol, F, S, F, S, F},
        {"the axe in hand, the pistol holstered", {kPistol, kAxe}, kAxe, S, F, F, F, S},
        {"the VIP bazooka in hand", {kBazooka}, kBazooka, F, S, F, F, F},
        {"a hat is no weapon", {kCap}, kCap, F, F, S, F, F},
    };
    // Pairs a tree's name with its column in Case, so that c.*expected below picks the matching
    // status.
    const std::pair<const char*, TaskStatus Case::*> trees[] = {
        {"Melee", &Case::melee}, {"Ranged", &Case::ranged}, {"BarePlayer", &Case::bare},
        {"PistolPlayer", &Case::pistol}, {"AxePlayer", &Case::axe}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [tree, expected] : trees) {
            SCOPED_TRACE(tree);
            // A new hero for each pairing of row and tree, so no weapon or tree state carries over
            // from the one before.
            Unit& hero = Hero(tree);
            for (I item : c.carried) hero.Controllers().Objects->AddWeapon(item);
            hero.Controllers().Objects->ActivateWeapon(c.inHand);
            Frames();
            EXPECT_EQ(Brain(hero).RootStatus(), c.*expected);
            // The hero stays in the scene, so it is switched off before the next one is made.
            hero.Object().SetActive(false);
        }
    }
}

// The conditions only look: the tree asking every frame moves no weapon.
TEST_F(WeaponConditionsRig, AskingChangesNoWeapon) {
    // Repeat keeps the tree running over the 30 frames below instead of finishing after its first
    // answer.
    Tree("Ask", R"({"type": "Repeat", "children": [{"type": "Selector", "children": [
        {"type": "PlayerHasMeleeWeapon"}, {"type": "PlayerHasRangedWeapon"},
        {"type": "PlayerCustomWeapon", "requiredItem": "px_com_ranged_1"}]}]})");
    Unit& hero = Hero("Ask");
    UnitObjects& objects = *hero.Controllers().Objects;
    objects.AddWeapon(kPistol);
    objects.AddWeapon(kAxe);
    objects.ActivateWeapon(kAxe);
    Frames(30);
    EXPECT_EQ(objects.GetActiveWeaponItem(), kAxe);
    EXPECT_TRUE(objects.IsHolstered(kPistol));
    EXPECT_FALSE(objects.IsHolstered(kAxe));
}

// A field the condition needs, missing or naming no member, refuses the tree with a line that
// names the field; the boss stage alone may be left out (it then means any stage).
TEST_F(WeaponConditionsRig, AConditionsFieldsAreCheckedWhenItsTreeIsRead) {
    // Declared once for the whole test, since several of the cases below log a refusal.
    testsupport::ExpectLog(R"(BT :: Tree 'Bad' refused: )");
    struct Case {
        const char* root;
        const char* fault;  // null: the tree is read
    };
    // A wrong name must be quoted back: "Bazooka" is no ePickaxeItems member, so the line has to
    // contain "no ePickaxeItems 'Bazooka'". A number in place of a name is refused too, with the
    // field named.
    const Case cases[] = {
        {R"({"type": "PlayerCustomWeapon"})", "requiredItem"},
        {R"({"type": "PlayerCustomWeapon", "requiredItem": "Bazooka"})", "no ePickaxeItems 'Bazooka'"},
        {R"({"type": "PlayerCustomWeapon", "requiredItem": 73})", "requiredItem"},
        {R"({"type": "IsLootMode"})", "_lootState"},
        {R"({"type": "IsLootMode", "_lootState": "Mining"})", "no ePickaxeLootStage 'Mining'"},
        {R"({"type": "BattleResult"})", "_result"},
        {R"({"type": "BattleResult", "_result": "Won"})", "no ePickaxeBattleResult 'Won'"},
        {R"({"type": "IsBossMode", "_currentStage": "Boss"})", "no ePickaxeBossStage 'Boss'"},
        {R"({"type": "IsBossMode"})", nullptr},
        {R"({"type": "IsBossMode", "_currentStage": "Completed"})", nullptr},
        {R"({"type": "IsIdleMode"})", nullptr},
    };
    const engine::bt::TreeLibrary library(trees->Tasks());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Created anew for each case, so the count of one below covers this parse alone.
        testsupport::LogCapture logs;
        const auto asset = library.Parse(std::string(R"({"root": )") + c.root + "}", "Bad");
        // Leaves before the log checks, which would otherwise hand a null pointer to find().
        if (!c.fault) {
            EXPECT_NE(asset, nullptr);
            continue;
        }
        EXPECT_EQ(asset, nullptr);
        // An ASSERT, because the next line indexes the first entry and must not run on an empty
        // list.
        ASSERT_EQ(logs.Lines().size(), 1u);
        EXPECT_NE(logs.Lines()[0].text.find(c.fault), std::string::npos) << logs.Lines()[0].text;
    }
}

}  // namespace
}  // namespace campfire::unit_testing
