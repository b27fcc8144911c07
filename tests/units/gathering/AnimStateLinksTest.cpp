/*
 * Checks the table that links an animation state to the objects a unit holds during it, asking
 * both through AnimStateLinks and through the enum's annotations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/enums/EnumExtensions.h"
#include "units/ai/tasks/gathering/AnimStateLinks.h"

namespace campfire {
namespace {

// The tasks read the states' own annotations: one table, the same answer both ways.
TEST(AnimStateLinks, AStateNamesTheToolItsUnitHolds) {
    // The last row casts a number that names no state: it must give an empty list, just as Walk
    // does, and not fail.
    struct Case {
        eAnimState state;
        std::vector<eUnitObject> held;
    } const cases[] = {
        {eAnimState::Fishing, {eUnitObject::Fishing_Rod}},      {eAnimState::Attack_Knife, {eUnitObject::Weapon_Knife}},
        {eAnimState::Attack_Axe, {eUnitObject::Weapon_Axe}},    {eAnimState::Attack_Pickaxe, {eUnitObject::Weapon_Pick}},
        {eAnimState::Attack_Sickle, {eUnitObject::Weapon_Sickle}}, {eAnimState::Battle_Idle, {eUnitObject::Weapon_Knife}},
        {eAnimState::Battle_Attack, {eUnitObject::Weapon_Knife}}, {eAnimState::Walk, {}},
        {eAnimState::Collect_Meat, {}},                           {static_cast<eAnimState>(12345), {}},
    };
    for (const auto& c : cases) {
        const auto links = AnimStateLinks::LinkedObjects(c.state);
        EXPECT_EQ(std::vector<eUnitObject>(links.begin(), links.end()), c.held) << static_cast<int>(c.state);
        const auto annotated = EnumExtensions::exGetLinkedObjects<eUnitObject>(c.state);
        // Comparing addresses and not contents proves that both ways read the same storage, so a
        // second table with equal entries would fail here.
        EXPECT_EQ(annotated.data(), links.data());
        EXPECT_EQ(AnimStateLinks::EndDelay(c.state), 0.f) << "no state is a multi-stage sequence";
    }
}

}  // namespace
}  // namespace campfire
