#include <gtest/gtest.h>

#include "base/constants/PickaxeItems.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "pickaxe/units/UnitObjectsPickaxe.h"
#include "tests/harness/TestGame.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using I = ePickaxeItems;

// The shipped hero in a booted game, its gear put on through the equip signal as the loot
// popup's button sends it.
struct HeroGear : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::Boot();
    PickaxeModel& pickaxe = game->Model<PickaxeModel>();
    Unit* hero = nullptr;
    UnitObjectsPickaxe* objects = nullptr;

    void SetUp() override {
        pickaxe.EnterPickaxeMode();
        auto tmpl = game->Game().Runtime().GetAssets().LoadTemplate("Templates", "SurvivorPickaxe");
        ASSERT_NE(tmpl, nullptr);
        hero = game->Model<IPoolService>().GetOrCreateObjectComponent<Unit>(tmpl, true);
        ASSERT_NE(hero, nullptr);
        hero->InitUnit();
        objects = dynamic_cast<UnitObjectsPickaxe*>(hero->Controllers().Objects);
        ASSERT_NE(objects, nullptr);
    }
    void Equip(I item) {
        PickaxePlayerEquip next;
        next.Item = item;
        next.SlotType = PickaxeItems::GetItemType(item);
        next.ItemRarity = 1;
        next.Level = 1;
        next.ItemStats = {{static_cast<int>(eUnitStats::Health), 20.f}};
        PickaxePlayerEquip old;
        for (const auto& worn : pickaxe.BattleData().PlayerEquip())
            if (worn.SlotType == next.SlotType) old = worn;
        game->Signal<PickaxeEquipItemSignal>(PickaxeEquipData{old, next, {}, false});
        game->Advance(0.4);
    }
    engine::SceneObject* Shown(eUnitObject type) const {
        for (const auto& set : objects->_pool)
            if (set.ObjectType == type && set.Object->ActiveSelf()) return set.Object;
        return nullptr;
    }
};

// A gun swapped for a gun rides where the old one did: the new one is holstered and shown, the
// old one gone. Every weapon of the figure has a holster.
TEST_F(HeroGear, AHolsteredGunSwappedForAnotherStaysHolstered) {
    Equip(I::px_com_ranged_1);
    ASSERT_TRUE(objects->IsHolstered(I::px_com_ranged_1));
    Equip(I::px_com_ranged_3);
    EXPECT_TRUE(objects->IsHolstered(I::px_com_ranged_3));
    EXPECT_FALSE(objects->IsHolstered(I::px_com_ranged_1)) << "no longer carried";
    ASSERT_EQ(objects->Weapons().size(), 1u);
    EXPECT_NE(Shown(PickaxeItems::GetWeaponObject(I::px_com_ranged_3)), nullptr);
    EXPECT_EQ(Shown(PickaxeItems::GetWeaponObject(I::px_com_ranged_1)), nullptr);
    for (const auto& [item, object] : PickaxeItems::WEAPONS_MAP()) EXPECT_NE(objects->GetHolsterHolder(object), nullptr) << static_cast<int>(item);
}

// A hat shows its own object and the old one goes; the same hat again changes nothing; a shirt
// shows nothing but raises the hero's health to its new maximum.
TEST_F(HeroGear, HatsShowTheirObjectAndAShirtOnlyTheStats) {
    Equip(I::px_com_cap_2);
    EXPECT_NE(Shown(eUnitObject::Equip_BaseballCap), nullptr);
    Equip(I::px_epic_cap_2);
    EXPECT_EQ(Shown(eUnitObject::Equip_BaseballCap), nullptr);
    ASSERT_NE(Shown(eUnitObject::Equip_WarBonnet), nullptr);
    Equip(I::px_epic_cap_2);
    EXPECT_NE(Shown(eUnitObject::Equip_WarBonnet), nullptr) << "the same hat stays on";

    auto& stats = *hero->Controllers().Stats;
    const float before = stats.HpMax();
    hero->Controllers().Stats->HitUnit(5.f);
    int shown = 0;
    for (const auto& set : objects->_pool) shown += set.Object->ActiveSelf();
    Equip(I::px_com_shirt_1);
    int after = 0;
    for (const auto& set : objects->_pool) after += set.Object->ActiveSelf();
    EXPECT_EQ(after, shown) << "no object for a shirt";
    EXPECT_EQ(stats.HpMax(), before + 20.f);
    EXPECT_EQ(stats.HpCurrent(), stats.HpMax()) << "healed to the new maximum";
}

}  // namespace
}  // namespace campfire
