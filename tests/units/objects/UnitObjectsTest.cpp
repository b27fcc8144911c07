/*
 * Checks how a unit's held objects are shown and hidden by kind. The rig gives the module three
 * objects of two kinds, and the tests switch kinds on and off, then read the active flag and the
 * scale as the pop runs. An object being hidden stays active until its shrink has ended, so
 * stopping a pop partway is where the two can disagree.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/units/core/UnitRig.h"
#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"

namespace campfire {
namespace {

// A unit holding an axe and a pick (two objects of the pick's kind), all shown as authored.
struct ObjectsRig : unit_testing::UnitRig {
    Unit* unit = nullptr;
    UnitObjects* objects = nullptr;
    engine::SceneObject* axe = nullptr;
    engine::SceneObject* picks[2] = {};

    void SetUp() override {
        // The pool and the unit's module slot are filled before InitUnit, because that call is
        // what hides the listed objects. One added later would stay as authored.
        unit = &Make(eUnitType::Survivor, 0, {}, false);
        objects = &unit->Object().AddComponent<UnitObjects>();
        // Parents a new object to the unit and lists it under its kind. Two entries may share a
        // kind, as the picks do.
        auto tool = [&](const char* name, eUnitObject type) {
            auto& o = rt->Scenes().CreateObject(name);
            o.SetParent(&unit->Object());
            objects->_pool.push_back({type, &o});
            return &o;
        };
        axe = tool("Axe", eUnitObject::Weapon_Axe);
        picks[0] = tool("Pick", eUnitObject::Weapon_Pick);
        picks[1] = tool("Pick2", eUnitObject::Weapon_Pick);
        unit->_modules.Objects = objects;
        unit->Object().SetActive(true);
        unit->InitUnit();
    }
    // Reads x alone as the size of the whole object.
    static float Scale(engine::SceneObject* o) { return o->GetTransform().LocalScale().x; }
};

TEST_F(ObjectsRig, ObjectsStartHiddenAndPopInOnceWhenAskedTwice) {
    for (const auto& set : objects->_pool) EXPECT_FALSE(set.Object->ActiveSelf()) << "hidden at Init";
    EXPECT_EQ(&objects->SetActive(eUnitObject::Weapon_Axe, true), axe);
    EXPECT_TRUE(axe->ActiveSelf());
    EXPECT_EQ(Scale(axe), 0.f) << "the pop starts from nothing";
    Frames(3);
    const float growing = Scale(axe);
    EXPECT_GT(growing, 0.f);
    // No frame passes between the two readings, so a restarted pop would show as a scale back at
    // 0.
    objects->SetActive(eUnitObject::Weapon_Axe, true);  // already shown: left alone
    EXPECT_FLOAT_EQ(Scale(axe), growing) << "no second pop";
    Frames(10);
    EXPECT_EQ(Scale(axe), 1.f);
    // The return is a reference and can't be null, so a kind with no objects yields the unit's
    // object instead.
    EXPECT_EQ(&objects->SetActive(eUnitObject::Fishing_Rod, true), &unit->Object()) << "none of that kind: the module's own object";
}

TEST_F(ObjectsRig, HidingAndShowingAgainWithinThePopEndsShown) {
    objects->SetActive(eUnitObject::Weapon_Axe, true);
    Frames(12);
    objects->SetActive(eUnitObject::Weapon_Axe, false);
    // Four frames stop the shrink partway, with the object still active.
    Frames(4);
    EXPECT_TRUE(axe->ActiveSelf()) << "still shrinking";
    EXPECT_LT(Scale(axe), 1.f);
    objects->SetActive(eUnitObject::Weapon_Axe, true);
    // Twelve more frames go past the point where the first shrink would have ended and switched
    // the object off.
    Frames(12);
    EXPECT_TRUE(axe->ActiveSelf()) << "the stopped shrink never hides it";
    EXPECT_EQ(Scale(axe), 1.f);
}

TEST_F(ObjectsRig, HideAllExceptShowsEveryObjectOfTheKindsNamedAndHidesTheRest) {
    objects->SetActive(eUnitObject::Weapon_Axe, true);
    Frames(12);
    const eUnitObject keep[] = {eUnitObject::Weapon_Pick};
    // The picks were hidden until now, so naming a kind shows its objects as well as sparing them.
    objects->HideAllExcept(keep);
    Frames(12);
    EXPECT_FALSE(axe->ActiveSelf());
    for (auto* p : picks) {
        EXPECT_TRUE(p->ActiveSelf());
        EXPECT_EQ(Scale(p), 1.f);
    }
    // No frames are stepped after this call, so it must switch objects off directly, without a
    // shrink.
    objects->DisableAllObjects();
    for (const auto& set : objects->_pool) EXPECT_FALSE(set.Object->ActiveSelf()) << "at once";
}

}  // namespace
}  // namespace campfire
