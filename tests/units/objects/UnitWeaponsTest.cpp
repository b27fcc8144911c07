/*
 * Takes a hero's weapons through adding, activating, holstering and removing, and checks where
 * each object hangs in the scene, how large it is and what the animator is told. The rig fills the
 * pool and holster maps directly and initialises the unit last, so a test starts with nothing
 * carried. The active item and the holstered flag change inside the call, but the move to the hand
 * plays out over frames, so tests settle before looking at it. UpdateWeaponType is then called by
 * hand to pass the weapon on to the animator.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/units/core/UnitRig.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"

namespace campfire {
namespace {

using I = ePickaxeItems;
using C = engine::anim::AnimatorController;

constexpr I kPistol = I::px_com_ranged_1;  // Weapon_Pistol
constexpr I kRifle = I::px_epic_ranged_1;  // Weapon_AutomaticRifle
constexpr I kAxe = I::px_com_melee_2;      // Weapon_LumberAxe
constexpr I kCap = I::px_com_cap_2;        // Equip_BaseballCap
constexpr I kShirt = I::px_com_shirt_1;

// A hero with a pistol, a rifle and an axe in the hand, holsters on the back for the two guns
// only, a cap on the head, and an animator with the weapon parameters.
struct WeaponsRig : unit_testing::UnitRig {
    Unit* unit = nullptr;
    UnitObjects* objects = nullptr;
    engine::anim::Animator* animator = nullptr;
    engine::SceneObject *hand = nullptr, *back = nullptr, *pistol = nullptr, *rifle = nullptr, *axe = nullptr, *cap = nullptr;
    engine::SceneObject *pistolHolster = nullptr, *rifleHolster = nullptr;

    void SetUp() override {
        unit = &Make(eUnitType::SurvivorPickaxe, 0, {}, false, "Hero");
        objects = &unit->Object().AddComponent<UnitObjects>();
        auto child = [&](const char* name, engine::SceneObject* parent) {
            auto& o = rt->Scenes().CreateObject(name);
            o.SetParent(parent);
            return &o;
        };
        // The parent given here matters later: a gun taken in hand or removed must end up under
        // Hand again, and the tests tell hand from holster by Parent() alone.
        hand = child("Hand", &unit->Object());
        back = child("Back", &unit->Object());
        pistol = child("Pistol", hand);
        rifle = child("Rifle", hand);
        axe = child("LumberAxe", hand);
        cap = child("Cap", &unit->Object());
        pistolHolster = child("PistolHolster", back);
        rifleHolster = child("RifleHolster", back);
        // Keyed by object type while the tests pass items, so each item must first map to its
        // object. The shirt and the bazooka have no entry here, which later tests rely on.
        objects->_pool = {{eUnitObject::Weapon_Pistol, pistol},
                          {eUnitObject::Weapon_AutomaticRifle, rifle},
                          {eUnitObject::Weapon_LumberAxe, axe},
                          {eUnitObject::Equip_BaseballCap, cap}};
        // The axe is left out on purpose: without an entry its CanHolster is false and its
        // HolsteredParent is the hand.
        objects->_holster = {{eUnitObject::Weapon_Pistol, pistolHolster}, {eUnitObject::Weapon_AutomaticRifle, rifleHolster}};
        unit->_modules.Objects = objects;

        auto& animate = unit->Object().AddComponent<UnitAnimate>();
        animator = &unit->Object().AddComponent<engine::anim::Animator>();
        auto c = std::make_shared<C>();
        c->parameters = {{"WeaponType", C::ParameterType::Int}, {"AttackType", C::ParameterType::Int},
                         {"ProcessingSpeed", C::ParameterType::Float}};
        C::Layer l;
        l.states = {{"Idle", 1.f, 1.f, true, {}}};
        c->layers = {l};
        animator->SetController(c);
        animate._animator = animator;
        unit->_modules.Animate = &animate;
        // Activation and InitUnit come last, once the maps, the modules and the animator's
        // controller are in place; moved earlier, the unit would start half wired.
        unit->Object().SetActive(true);
        unit->InitUnit();
    }
    static float Scale(engine::SceneObject* o) { return o->GetTransform().LocalScale().x; }
    // At 60 frames a second, 24 frames are 0.4 s.
    void Settle() { Frames(24); }  // past a shrink and a grow (0.3 s)
};

TEST_F(WeaponsRig, AHolsteredGunIsTakenInHandAndTheAnimatorSeesIt) {
    // No frame runs before the checks below, so showing the gun and moving it to the holster must
    // both happen inside AddWeapon.
    objects->AddWeapon(kPistol);
    EXPECT_TRUE(pistol->ActiveSelf()) << "shown";
    EXPECT_EQ(pistol->Parent(), pistolHolster) << "moved to its holster at once";
    EXPECT_TRUE(objects->IsHolstered(kPistol));
    EXPECT_EQ(objects->GetActiveWeaponItem(), I::Undefined) << "carried, not yet in hand";

    objects->ActivateWeapon(kPistol);
    EXPECT_FALSE(objects->IsHolstered(kPistol));
    EXPECT_EQ(objects->GetActiveWeaponItem(), kPistol);
    // Six frames are about 0.1 s, still within the shrink. The item is already active while its
    // object hangs on the holster, so neither state can be read from the other during the change.
    Frames(6);
    EXPECT_EQ(pistol->Parent(), pistolHolster) << "shrinking on the holster first";
    EXPECT_LT(Scale(pistol), 1.f);
    Settle();
    EXPECT_EQ(pistol->Parent(), hand);
    EXPECT_EQ(Scale(pistol), 1.f);

    // AttackType is 0 with the gun in hand and 1 in the axe test, where no item is active.
    unit->Controllers().Animate->UpdateWeaponType();
    EXPECT_EQ(objects->GetActiveWeaponObject(), eUnitObject::Weapon_Pistol);
    EXPECT_EQ(animator->GetInteger("WeaponType"), 5005);
    EXPECT_EQ(animator->GetInteger("AttackType"), 0) << "ranged";
}

TEST_F(WeaponsRig, TakingTheRifleHolstersThePistolInHand) {
    objects->AddWeapon(kPistol);
    objects->AddWeapon(kRifle);
    // Adding the pistol again while it is carried must not create a second entry, so three calls
    // leave two weapons.
    objects->AddWeapon(kPistol);
    ASSERT_EQ(objects->Weapons().size(), 2u) << "an item is carried once";
    objects->ActivateWeapon(kPistol);
    Settle();
    // Nothing holsters the pistol explicitly; activating the rifle has to send it back.
    objects->ActivateWeapon(kRifle);
    Settle();
    EXPECT_EQ(objects->GetActiveWeaponItem(), kRifle);
    EXPECT_TRUE(objects->IsHolstered(kPistol));
    EXPECT_FALSE(objects->IsHolstered(kRifle));
    EXPECT_EQ(pistol->Parent(), pistolHolster);
    EXPECT_EQ(rifle->Parent(), hand);

    // After this the rifle is on its back holster and still the active item, so code that needs to
    // know whether a weapon is in hand must ask IsHolstered as well.
    objects->HolsterWeapon(kRifle);
    Settle();
    EXPECT_EQ(rifle->Parent(), rifleHolster);
    EXPECT_EQ(objects->GetActiveWeaponItem(), kRifle) << "holstering leaves the active weapon";
}

// Without a holster a weapon starts in the hand, and activating it leaves it as it is.
TEST_F(WeaponsRig, AWeaponWithoutAHolsterStaysInTheHand) {
    objects->AddWeapon(kAxe);
    ASSERT_EQ(objects->Weapons().size(), 1u);
    const WeaponObjectSet& set = *objects->Weapons()[0];
    EXPECT_EQ(set.ItemObjectType, eUnitObject::Weapon_LumberAxe);
    EXPECT_FALSE(set.CanHolster);
    EXPECT_EQ(set.HolsteredParent, hand);
    EXPECT_EQ(axe->Parent(), hand);
    objects->ActivateWeapon(kAxe);
    Settle();
    // Activation acts on a holstered weapon, and the axe never was one, so no item becomes active
    // and the animator gets weapon type 0.
    EXPECT_EQ(objects->GetActiveWeaponItem(), I::Undefined);
    unit->Controllers().Animate->UpdateWeaponType();
    EXPECT_EQ(animator->GetInteger("WeaponType"), 0);
    EXPECT_EQ(animator->GetInteger("AttackType"), 1);
}

TEST_F(WeaponsRig, ARemovedHolsteredWeaponGoesBackToTheHandAndHides) {
    objects->AddWeapon(kRifle);
    objects->AddWeapon(kPistol);
    // With the rifle in hand and the pistol on its holster, the two removals below cover both
    // places a carried gun can be.
    objects->ActivateWeapon(kRifle);
    Settle();
    // The reparenting is immediate but the hiding is checked after settling, so the object may
    // still be visible for some frames after the weapon has left the list.
    objects->RemoveWeapon(kPistol);
    EXPECT_EQ(pistol->Parent(), hand) << "at once";
    Settle();
    EXPECT_FALSE(pistol->ActiveSelf());
    EXPECT_FALSE(objects->IsHolstered(kPistol)) << "no longer carried";
    objects->RemoveWeapon(kRifle);
    EXPECT_EQ(objects->Weapons().size(), 0u);
    // The active item can therefore name something that Weapons() no longer holds; look it up
    // before using it.
    EXPECT_EQ(objects->GetActiveWeaponItem(), kRifle) << "removing does not clear the weapon in hand";
}

TEST_F(WeaponsRig, ItemsThatAreNoWeaponOrHaveNoObjectChangeNothingVisible) {
    objects->AddWeapon(kShirt);
    objects->AddWeapon(I::Undefined);
    EXPECT_TRUE(objects->Weapons().empty());
    EXPECT_FALSE(objects->IsHolstered(I::Undefined));

    // A weapon the template has no object for is carried unseen; the unit itself stays put.
    engine::SceneObject* parent = unit->Object().Parent();
    // This creates an entry whose Object is null, so code that walks Weapons() must check Object
    // before touching it.
    objects->AddWeapon(I::px_vip_bazooka);
    objects->ActivateWeapon(I::px_vip_bazooka);
    Settle();
    EXPECT_EQ(unit->Object().Parent(), parent);
    EXPECT_TRUE(unit->Object().ActiveSelf());
    EXPECT_EQ(objects->GetActiveWeaponItem(), I::Undefined) << "no holster: it never was holstered";
    ASSERT_EQ(objects->Weapons().size(), 1u);
    EXPECT_EQ(objects->Weapons()[0]->Object, nullptr);
}

TEST_F(WeaponsRig, TheHatOfAGearItemPopsInAndOut) {
    objects->SetEquipActive(kShirt, true);
    // The pistol is in the same pool as the cap, so having an object is not enough; the item must
    // also be a piece of equipment.
    objects->SetEquipActive(kPistol, true);
    EXPECT_FALSE(pistol->ActiveSelf()) << "a weapon is no hat";
    objects->SetEquipActive(kCap, true);
    Settle();
    EXPECT_TRUE(cap->ActiveSelf());
    EXPECT_EQ(Scale(cap), 1.f);
    objects->SetEquipActive(kCap, false);
    Settle();
    EXPECT_FALSE(cap->ActiveSelf());
}

}  // namespace
}  // namespace campfire
