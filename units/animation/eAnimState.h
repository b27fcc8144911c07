#pragma once

#include <array>
#include <cstdint>

#include "base/enums/EnumAttributeTable.h"
#include "base/enums/EnumInfo.h"
#include "base/enums/attributes/LinkUnitObjectsAttribute.h"
#include "base/enums/eUnitObject.h"

namespace campfire {

// The number a unit's animator plays by (its "AnimatorState" parameter).
CAMPFIRE_ENUM(eAnimState, std::int32_t,
    Reset = 0,
    Idle_0 = 100,
    Idle_1 = 101,
    Idle_2 = 102,
    Idle_3 = 103,
    Idle_4 = 104,
    CampFire = 200,
    CampFire_2 = 201,
    CampFire_3 = 202,
    Walk = 300,
    Collect_Meat = 400,
    Fishing = 500,
    Attack_Knife = 600,
    Attack_Axe = 601,
    Attack_Pickaxe = 602,
    Attack_Sickle = 603,
    Battle_Idle = 700,
    Battle_Rage = 750,
    Battle_Attack = 800,
    Battle_Death = 900);

// What a unit holds while it plays a state: the tool of a gathering or fighting animation. No
// state is a multi-stage sequence (none carries a MultiStageAnimSequenceAttribute).
namespace anim_state_links {
inline constexpr std::array kRod{eUnitObject::Fishing_Rod};
inline constexpr std::array kKnife{eUnitObject::Weapon_Knife};
inline constexpr std::array kAxe{eUnitObject::Weapon_Axe};
inline constexpr std::array kPick{eUnitObject::Weapon_Pick};
inline constexpr std::array kSickle{eUnitObject::Weapon_Sickle};
}  // namespace anim_state_links

template <>
struct EnumAttributeTable<eAnimState, LinkUnitObjectsAttribute<eUnitObject>> {
    static constexpr auto kEntries = std::to_array<EnumAnnotation<eAnimState, LinkUnitObjectsAttribute<eUnitObject>>>({
        {eAnimState::Fishing, {anim_state_links::kRod}},
        {eAnimState::Attack_Knife, {anim_state_links::kKnife}},
        {eAnimState::Attack_Axe, {anim_state_links::kAxe}},
        {eAnimState::Attack_Pickaxe, {anim_state_links::kPick}},
        {eAnimState::Attack_Sickle, {anim_state_links::kSickle}},
        {eAnimState::Battle_Idle, {anim_state_links::kKnife}},
        {eAnimState::Battle_Attack, {anim_state_links::kKnife}},
    });
};

}  // namespace campfire
