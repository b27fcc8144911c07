/*
 * Holds the resource part of a craft-upgrade node's price as one named amount per resource.
 * ReadFields fills the members from document keys of the same names, and InOrder turns them into a
 * list of resource and amount for code that walks the costs. The members, the reads and the list
 * are three separate tables kept in step by hand, so a new resource needs a line in each.
 */
#pragma once

#include <utility>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// The resources a craft-upgrade node costs, one amount per resource; 0 is none. The order of
// the members is the order in which cost lines are built and shown.
struct CraftUpgradeResourcesJson {
    double Wood = 0.0;
    double Stone = 0.0;
    // The document key is "Iron", but InOrder pairs this amount with eResourceItem::IronOre.
    double Iron = 0.0;
    double Food = 0.0;
    double Herb = 0.0;
    double WoodPlank = 0.0;
    double Cement = 0.0;
    double Gear = 0.0;
    double Fat = 0.0;
    double Chemical = 0.0;
    double Paper = 0.0;
    double Nails = 0.0;
    double Anvil = 0.0;
    double Leather = 0.0;
    double Jute = 0.0;
    double StoneGear = 0.0;
    double Torch = 0.0;
    double GearLubricant = 0.0;
    double Soap = 0.0;
    double StorageBox = 0.0;
    double Spear = 0.0;
    double StoneHammer = 0.0;
    double IronHammer = 0.0;
    double Book = 0.0;
    double TNT = 0.0;

    // The order of the reads has no effect on the cost lines. A member left out here would keep
    // its amount of 0 and so look like no cost.
    void ReadFields(JsonFieldReader& r) {
        r.Read("Wood", Wood);
        r.Read("Stone", Stone);
        r.Read("Iron", Iron);
        r.Read("Food", Food);
        r.Read("Herb", Herb);
        r.Read("WoodPlank", WoodPlank);
        r.Read("Cement", Cement);
        r.Read("Gear", Gear);
        r.Read("Fat", Fat);
        r.Read("Chemical", Chemical);
        r.Read("Paper", Paper);
        r.Read("Nails", Nails);
        r.Read("Anvil", Anvil);
        r.Read("Leather", Leather);
        r.Read("Jute", Jute);
        r.Read("StoneGear", StoneGear);
        r.Read("Torch", Torch);
        r.Read("GearLubricant", GearLubricant);
        r.Read("Soap", Soap);
        r.Read("StorageBox", StorageBox);
        r.Read("Spear", Spear);
        r.Read("StoneHammer", StoneHammer);
        r.Read("IronHammer", IronHammer);
        r.Read("Book", Book);
        r.Read("TNT", TNT);
    }

    // Every resource with its amount, in the cost-line order.
    std::vector<std::pair<eResourceItem, double>> InOrder() const {
        // The list's order comes from these rows, not from the member declarations, so moving a
        // member alone does not move its cost line. Zero amounts are included: a node with Wood 10
        // and Iron 3 still yields 25 pairs, the first Wood with 10 and the third IronOre with 3,
        // so a caller that wants only real costs has to skip the zeros. Each call builds a new
        // vector of copies, which later changes to the members do not reach.
        return {
            {eResourceItem::Wood, Wood},
            {eResourceItem::Stone, Stone},
            {eResourceItem::IronOre, Iron},
            {eResourceItem::Food, Food},
            {eResourceItem::Herb, Herb},
            {eResourceItem::WoodPlank, WoodPlank},
            {eResourceItem::Cement, Cement},
            {eResourceItem::Gear, Gear},
            {eResourceItem::Fat, Fat},
            {eResourceItem::Chemical, Chemical},
            {eResourceItem::Paper, Paper},
            {eResourceItem::Nails, Nails},
            {eResourceItem::Anvil, Anvil},
            {eResourceItem::Leather, Leather},
            {eResourceItem::Jute, Jute},
            {eResourceItem::StoneGear, StoneGear},
            {eResourceItem::Torch, Torch},
            {eResourceItem::GearLubricant, GearLubricant},
            {eResourceItem::Soap, Soap},
            {eResourceItem::StorageBox, StorageBox},
            {eResourceItem::Spear, Spear},
            {eResourceItem::StoneHammer, StoneHammer},
            {eResourceItem::IronHammer, IronHammer},
            {eResourceItem::Book, Book},
            {eResourceItem::TNT, TNT},
        };
    }
};

}  // namespace campfire
