/*
 * Loads lists of typed objects from a template, finds them in the scene at the first Init and pops
 * them in and out by scaling. Everything shown or hidden with a pop goes through ToggleObject,
 * which uses _shrinking to tell an object on its way out from one that is fully shown. Weapons
 * build on this: AddWeapon shows the object and records its hand and holster parents, and later
 * calls move it between the two with MoveToHolder. Init must come before the other calls, because
 * until then the lists hold paths and no objects.
 */
#include "units/objects/UnitObjects.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/constants/PickaxeItems.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"

namespace campfire {

namespace {

// Reads a list of { "ObjectType", "Object" (or "Vfx"): path } records.
template <class Set>
void ReadSets(const engine::ComponentFields& f, std::string_view key, std::vector<Set>& out, std::vector<std::string>& paths) {
    auto it = f.Raw().find(key);
    // A missing or non-array key leaves the lists as they were.
    if (it == f.Raw().end() || !it->is_array()) return;
    out.clear();
    paths.clear();
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        Set set;
        if (auto t = entry.find("ObjectType"); t != entry.end()) {
            // The type may be a number or a name; an unknown name becomes Undefined.
            if (t->is_number_integer()) set.ObjectType = static_cast<eUnitObject>(t->get<int>());
            else if (t->is_string()) set.ObjectType = EnumInfo<eUnitObject>::FromName(t->get<std::string>()).value_or(eUnitObject::Undefined);
        }
        auto o = entry.find("Object");
        if (o == entry.end()) o = entry.find("Vfx");
        // Each record adds one path and one set, with an empty path when none is given, so that
        // index i means the same record in both lists. ResolvePaths relies on that.
        paths.push_back(o != entry.end() && o->is_string() ? o->get<std::string>() : std::string());
        out.push_back(set);
    }
}

}  // namespace

void UnitObjects::ReadFields(UnitObjects& c, const engine::ComponentFields& f) {
    ReadSets(f, "_pool", c._pool, c._paths.pool);
    ReadSets(f, "_holster", c._holster, c._paths.holster);
    ReadSets(f, "_barrel", c._barrel, c._paths.barrel);
    ReadSets(f, "_poolVfx", c._poolVfx, c._paths.vfx);
}

void UnitObjects::ResolvePaths() {
    if (_resolved) return;
    _resolved = true;
    auto find = [this](const std::string& path) -> engine::SceneObject* {
        if (path.empty()) return nullptr;
        // The path "." stands for this module's own object.
        engine::SceneObject* o = path == "." ? &Object() : Object().Find(path);
        if (!o) engine::log::Warning("UNITS :: " + Object().Path() + " has no object '" + path + "' for its objects module");
        return o;
    };
    auto resolve = [&](std::vector<ObectTypeSet>& sets, const std::vector<std::string>& paths) {
        // An object that is already set is kept, and one that cannot be found stays null, which
        // the methods below allow for.
        for (std::size_t i = 0; i < sets.size() && i < paths.size(); ++i)
            if (!sets[i].Object) sets[i].Object = find(paths[i]);
    };
    resolve(_pool, _paths.pool);
    resolve(_holster, _paths.holster);
    resolve(_barrel, _paths.barrel);
    for (std::size_t i = 0; i < _poolVfx.size() && i < _paths.vfx.size(); ++i)
        if (!_poolVfx[i].Vfx)
            if (engine::SceneObject* o = find(_paths.vfx[i])) _poolVfx[i].Vfx = o->GetComponent<engine::particles::ParticleSystem>();
    _paths = {};
}

void UnitObjects::Init(Unit* unit) {
    AUnitModule::Init(unit);
    // Paths are resolved first, since CheckObjects can only switch off objects that have been
    // found. It does so at every Init, without a pop.
    ResolvePaths();
    CheckObjects();
}

void UnitObjects::CheckObjects() {
    for (auto& set : _pool)
        if (set.Object && set.Object->ActiveSelf()) set.Object->SetActive(false);
    _shrinking.clear();
}

engine::SceneObject& UnitObjects::SetActive(eUnitObject type, bool active) {
    engine::SceneObject* last = nullptr;
    for (auto& set : _pool) {
        if (set.ObjectType != type) continue;
        ToggleObject(set.Object, active);
        if (set.Object) last = set.Object;
    }
    // The result is a reference and so cannot be null; a caller that needs a real match must
    // compare it with Object(), as AddWeapon does.
    return last ? *last : Object();
}

// An object that is shrinking is still active, so ActiveSelf alone cannot tell it from a shown
// one. Asking for the state an object already has, or is already heading for, changes nothing.
void UnitObjects::ToggleObject(engine::SceneObject* obj, bool active) {
    if (!obj) return;
    auto& tweens = GetRuntime().Tweens();
    engine::Transform& t = obj->GetTransform();
    const auto shrinking = std::find(_shrinking.begin(), _shrinking.end(), obj);
    if (active && shrinking != _shrinking.end()) {
        // Asked back while on its way out: the shrink stops and it grows again.
        _shrinking.erase(shrinking);
        // Without this the old shrink would run to its end and switch off the object just asked
        // back.
        tweens.Kill(&t);
        tweens.Scale(t, 1.f, kPopTime);
    } else if (active && !obj->ActiveSelf()) {
        // The object wakes at full size and has its materials copied before it drops to zero scale
        // for the pop.
        t.SetLocalScale(glm::vec3(1.f));
        obj->SetActive(true);
        // A tool shown for the first time has only now woken with its material: the animation
        // module copies it, so that the tool flashes with the unit when hit.
        if (_unitModules && _unitModules->Animate) _unitModules->Animate->UpdateCloneMaterials();
        t.SetLocalScale(glm::vec3(0.f));
        tweens.Kill(&t);
        tweens.Scale(t, 1.f, kPopTime);
    } else if (!active && obj->ActiveSelf() && shrinking == _shrinking.end()) {
        tweens.Kill(&t);
        _shrinking.push_back(obj);
        tweens.Scale(t, 0.f, kPopTime).OnComplete([this, obj] {
            // The object leaves the list only as it is switched off, so a later show takes the
            // branch for hidden objects.
            std::erase(_shrinking, obj);
            obj->SetActive(false);
        });
    }
}

void UnitObjects::HideAllObjects() {
    for (auto& set : _pool) ToggleObject(set.Object, false);
}

// Listed kinds are also popped in if they were hidden, and an empty list hides the whole pool.
void UnitObjects::HideAllExcept(std::span<const eUnitObject> objects) {
    for (auto& set : _pool) ToggleObject(set.Object, std::find(objects.begin(), objects.end(), set.ObjectType) != objects.end());
}

void UnitObjects::DisableAllObjects() {
    for (auto& set : _pool) {
        if (!set.Object) continue;
        // A tween stopped midway may leave any scale behind; ToggleObject sets the scale anew at
        // the next show.
        GetRuntime().Tweens().Kill(&set.Object->GetTransform());
        set.Object->SetActive(false);
    }
    _shrinking.clear();
}

void UnitObjects::PlayObjectParticles(eUnitObject type) {
    for (auto& set : _poolVfx)
        if (set.ObjectType == type && set.Vfx) set.Vfx->Play();
}

void UnitObjects::StopObjectParticles(eUnitObject type) {
    for (auto& set : _poolVfx)
        if (set.ObjectType == type && set.Vfx) set.Vfx->Stop();
}

engine::SceneObject* UnitObjects::GetHolsterHolder(eUnitObject type) const {
    for (const auto& set : _holster)
        if (set.ObjectType == type) return set.Object;
    return nullptr;
}

engine::SceneObject* UnitObjects::GetBarrelPoint(eUnitObject type) const {
    for (const auto& set : _barrel)
        if (set.ObjectType == type) return set.Object;
    return nullptr;
}

void UnitObjects::MoveToHolder(engine::SceneObject* obj, engine::SceneObject* to) {
    if (!obj) return;
    auto& tweens = GetRuntime().Tweens();
    engine::Transform& t = obj->GetTransform();
    // A new move replaces one still running, so that the earlier one cannot carry the object to
    // its old target afterwards.
    tweens.Kill(&t);
    // The parent changes while the object is at zero scale, so the jump is not seen. The whole
    // move takes two pops, 0.15 + 0.15 = 0.3 seconds, and until halfway the object still has its
    // old parent.
    tweens.Scale(t, 0.f, kPopTime).OnComplete([obj, to, &tweens] {
        // Local position and rotation kept: it snaps into the new holder.
        obj->SetParent(to, false);
        tweens.Scale(obj->GetTransform(), 1.f, kPopTime);
    });
}

WeaponObjectSet* UnitObjects::FindWeapon(ePickaxeItems item) const {
    for (const auto& weapon : _weapons)
        if (weapon->Item == item) return weapon.get();
    return nullptr;
}

void UnitObjects::AddWeapon(ePickaxeItems item) {
    const eUnitObject type = PickaxeItems::GetWeaponObject(item);
    if (type == eUnitObject::Undefined || FindWeapon(item)) return;
    engine::SceneObject* obj = &SetActive(type, true);
    // Without an object of its own the weapon is carried unseen: this module's object (the unit)
    // must never be moved into a holster.
    if (obj == &Object()) obj = nullptr;
    // Read before the move to the holster below, as this is the only record of where the weapon
    // sits in the hand.
    engine::SceneObject* activeParent = obj ? obj->Parent() : nullptr;
    engine::SceneObject* holder = GetHolsterHolder(type);
    if (holder && obj) obj->SetParent(holder, false);
    auto weapon = std::make_shared<WeaponObjectSet>();
    weapon->Item = item;
    weapon->ItemObjectType = type;
    weapon->Object = obj;
    weapon->IsHolstered = weapon->CanHolster = holder != nullptr;
    weapon->ActiveParent = activeParent;
    // With no holster both parents are the same, so holstering such a weapon shrinks it and grows
    // it again in the same place.
    weapon->HolsteredParent = holder ? holder : activeParent;
    _weapons.push_back(std::move(weapon));
}

void UnitObjects::RemoveWeapon(ePickaxeItems item) {
    if (item == ePickaxeItems::Undefined) return;
    const auto it = std::find_if(_weapons.begin(), _weapons.end(), [item](const auto& w) { return w->Item == item; });
    if (it == _weapons.end()) return;
    // This copy keeps the weapon alive after erase, which may drop the last other reference and
    // makes the iterator invalid.
    const std::shared_ptr<WeaponObjectSet> weapon = *it;
    _weapons.erase(it);
    // Put back under its hand parent at once, because a later AddWeapon takes the object's current
    // parent as the hand position.
    if (weapon->IsHolstered && weapon->Object) weapon->Object->SetParent(weapon->ActiveParent, false);
    SetActive(weapon->ItemObjectType, false);
}

void UnitObjects::ActivateWeapon(ePickaxeItems item) {
    if (item == ePickaxeItems::Undefined) return;
    // With one weapon in hand and another holstered, activating the second flips both flags in
    // this pass, while the objects take 0.3 seconds to change places. An item that is not carried
    // still sends the weapons in hand to their holsters and leaves _activeWeapon unchanged.
    for (const auto& weapon : _weapons) {
        if (weapon->Item != item && !weapon->IsHolstered) {
            weapon->IsHolstered = true;
            MoveToHolder(weapon->Object, weapon->HolsteredParent);
        } else if (weapon->Item == item && weapon->IsHolstered) {
            weapon->IsHolstered = false;
            MoveToHolder(weapon->Object, weapon->ActiveParent);
            _activeWeapon = weapon;
        }
    }
}

void UnitObjects::HolsterWeapon(ePickaxeItems item) {
    for (const auto& weapon : _weapons) {
        if (weapon->Item != item || weapon->IsHolstered) continue;
        // _activeWeapon is not touched, so GetActiveWeaponItem goes on naming this item.
        weapon->IsHolstered = true;
        MoveToHolder(weapon->Object, weapon->HolsteredParent);
    }
}

bool UnitObjects::IsHolstered(ePickaxeItems item) const {
    if (item == ePickaxeItems::Undefined) return false;
    const WeaponObjectSet* weapon = FindWeapon(item);
    // False means either in hand or not carried at all.
    return weapon && weapon->IsHolstered;
}

void UnitObjects::SetEquipActive(ePickaxeItems item, bool active) {
    const eUnitObject equip = PickaxeItems::GetEquipObject(item);
    // Pool entries without a readable type are Undefined too, and without this check they would be
    // toggled by an item that has no equip object.
    if (equip != eUnitObject::Undefined) SetActive(equip, active);
}

ePickaxeItems UnitObjects::GetActiveWeaponItem() const { return _activeWeapon ? _activeWeapon->Item : ePickaxeItems::Undefined; }

eUnitObject UnitObjects::GetActiveWeaponObject() const { return PickaxeItems::GetWeaponObject(GetActiveWeaponItem()); }

}  // namespace campfire
