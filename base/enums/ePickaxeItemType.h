/*
 * Declares the gear slot enumeration with its reflected name table, then specializes
 * EnumAttributeTable to pair each of the nine members with an upper-case label.
 */
#pragma once

#include <array>
#include <cstdint>

#include "base/enums/EnumAttributeTable.h"
#include "base/enums/EnumInfo.h"
#include "base/enums/attributes/ItemNameAttribute.h"

namespace campfire {

// The equipment slot a piece of expedition gear is worn in.
CAMPFIRE_ENUM(ePickaxeItemType, std::int32_t,
    Undefined = 0,
    Shirt = 1,
    Pants = 2,
    MeleeWeapon = 3,
    RangedWeapon = 4,
    FaceAccessories = 5,
    Hat = 6,
    Jewelry = 7,
    Random = 8);

template <>
struct EnumAttributeTable<ePickaxeItemType, ItemNameAttribute> {
    // Rows are written by hand, so a member added to the enumeration has no label until a row is
    // added here. Undefined reads "EQUIP" rather than its own name.
    static constexpr auto kEntries = std::to_array<EnumAnnotation<ePickaxeItemType, ItemNameAttribute>>({
        {ePickaxeItemType::Undefined, {"EQUIP"}},
        {ePickaxeItemType::Shirt, {"SHIRT"}},
        {ePickaxeItemType::Pants, {"PANTS"}},
        {ePickaxeItemType::MeleeWeapon, {"MELEE WEAPON"}},
        {ePickaxeItemType::RangedWeapon, {"RANGED WEAPON"}},
        {ePickaxeItemType::FaceAccessories, {"FACE ACCESSORY"}},
        {ePickaxeItemType::Hat, {"HAT"}},
        {ePickaxeItemType::Jewelry, {"JEWELRY"}},
        {ePickaxeItemType::Random, {"RANDOM"}},
    });
};

}  // namespace campfire
