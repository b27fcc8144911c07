#include "units/ai/tasks/gathering/AnimStateLinks.h"

namespace campfire {

std::span<const eUnitObject> AnimStateLinks::LinkedObjects(eAnimState state) {
    static constexpr eUnitObject kRod[] = {eUnitObject::Fishing_Rod};
    static constexpr eUnitObject kKnife[] = {eUnitObject::Weapon_Knife};
    static constexpr eUnitObject kAxe[] = {eUnitObject::Weapon_Axe};
    static constexpr eUnitObject kPick[] = {eUnitObject::Weapon_Pick};
    static constexpr eUnitObject kSickle[] = {eUnitObject::Weapon_Sickle};
    switch (state) {
        case eAnimState::Fishing: return kRod;
        case eAnimState::Attack_Knife: return kKnife;
        case eAnimState::Attack_Axe: return kAxe;
        case eAnimState::Attack_Pickaxe: return kPick;
        case eAnimState::Attack_Sickle: return kSickle;
        case eAnimState::Battle_Idle: return kKnife;
        case eAnimState::Battle_Attack: return kKnife;
        default: return {};
    }
}

float AnimStateLinks::EndDelay(eAnimState /*state*/) { return 0.f; }

}  // namespace campfire
