#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "units/core/AUnitModule.h"
#include "units/objects/ObectTypeSet.h"
#include "units/objects/ObectTypeVfxSet.h"
#include "units/objects/WeaponObjectSet.h"
#include "base/enums/eUnitObject.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

// Shows and hides what a unit holds or wears (a survivor's axe, knife, pick, sickle or rod) with
// a short scale pop, plays the particle effects tied to those objects and knows the points on
// the body where they sit. A unit wearing expedition gear also carries weapons: one in hand, the
// others holstered on the body where the template has a holster for them.
class UnitObjects : public AUnitModule {
public:
    static constexpr float kPopTime = 0.15f;

    // Template fields: "_pool", "_holster", "_barrel" (lists of { "ObjectType", "Object": path })
    // and "_poolVfx" ({ "ObjectType", "Vfx": path of an object with a particle system }); the
    // paths are relative to this module's object and found at the first Init.
    static void ReadFields(UnitObjects& c, const engine::ComponentFields& f);

    std::vector<ObectTypeSet> _pool;
    std::vector<ObectTypeVfxSet> _poolVfx;
    std::vector<ObectTypeSet> _holster;
    std::vector<ObectTypeSet> _barrel;

    void Init(Unit* unit) override;

    // Pops every object of that kind in or out; the last of them, or this module's own object
    // when there is none.
    engine::SceneObject& SetActive(eUnitObject type, bool active);
    void ToggleObject(engine::SceneObject* obj, bool active);
    void HideAllObjects();
    void HideAllExcept(std::span<const eUnitObject> objects);
    void DisableAllObjects();
    void PlayObjectParticles(eUnitObject type);
    void StopObjectParticles(eUnitObject type);
    engine::SceneObject* GetHolsterHolder(eUnitObject type) const;
    engine::SceneObject* GetBarrelPoint(eUnitObject type) const;
    void MoveToHolder(engine::SceneObject* obj, engine::SceneObject* to);

    // A weapon item starts holstered when the template has a holster for its object, else in
    // the hand (but not the active one); an item is carried once.
    void AddWeapon(ePickaxeItems item);
    // The active weapon stays what it was, even when it is the one removed.
    void RemoveWeapon(ePickaxeItems item);
    // Takes the holstered weapon of the item in hand and holsters every other one in hand.
    void ActivateWeapon(ePickaxeItems item);
    void HolsterWeapon(ePickaxeItems item);
    bool IsHolstered(ePickaxeItems item) const;
    // Shows or hides the hat worn for a gear item.
    void SetEquipActive(ePickaxeItems item, bool active);
    ePickaxeItems GetActiveWeaponItem() const;
    // The object of the weapon in hand; Undefined without one.
    eUnitObject GetActiveWeaponObject() const;
    const std::vector<std::shared_ptr<WeaponObjectSet>>& Weapons() const { return _weapons; }

private:
    void CheckObjects();
    void ResolvePaths();
    WeaponObjectSet* FindWeapon(ePickaxeItems item) const;

    struct Paths {
        std::vector<std::string> pool, holster, barrel, vfx;
    };
    Paths _paths;  // as authored, until resolved
    std::vector<engine::SceneObject*> _shrinking;  // shown still, on their way out
    bool _resolved = false;
    // Shared: the active weapon outlives its removal from the list.
    std::vector<std::shared_ptr<WeaponObjectSet>> _weapons;
    std::shared_ptr<WeaponObjectSet> _activeWeapon;
};

}  // namespace campfire
