/*
 * Shows and hides objects of a figure to match the gear model's slots. Paths are read from the
 * template as text and resolved to objects at Init, when InitEquip also indexes them by item id.
 * OnEquipUpdated then does the dressing, once directly and again on each model event until
 * Dispose, with _equipped remembering what is shown per slot kind.
 */
#include "pickaxe/units/UnitGachaEquip.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"

namespace campfire {

void UnitGachaEquip::ReadFields(UnitGachaEquip& c, const engine::ComponentFields& f) {
    // Both lists grow together, so index i means the same item in each; a missing path is stored
    // as an empty one to keep them aligned. Entries that are not objects are left out of both.
    if (auto it = f.Raw().find("_equips"); it != f.Raw().end() && it->is_array()) {
        c._equips.clear();
        c._equipPaths.clear();
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            GachaItemEquip equip;
            if (auto id = entry.find("ID"); id != entry.end() && id->is_string()) equip.ID = id->get<std::string>();
            auto path = entry.find("Equip");
            c._equipPaths.push_back(path != entry.end() && path->is_string() ? path->get<std::string>() : std::string());
            c._equips.push_back(equip);
        }
    }
    for (auto [key, path] : c.Parts()) f.Read(key, *path);
}

// The order here must match the parts array in ResolvePaths, which pairs paths and objects by
// index.
std::vector<std::pair<const char*, std::string*>> UnitGachaEquip::Parts() {
    return {{"_emptyShirt", &_partPaths[0]}, {"_emptyLegs", &_partPaths[1]}, {"_emptyShoes", &_partPaths[2]},
            {"_head", &_partPaths[3]},       {"_limbs", &_partPaths[4]},     {"_body", &_partPaths[5]}};
}

void UnitGachaEquip::Inject(engine::di::Injector& injector) { _gear = &injector.Get<GachaItemsModel>(); }

void UnitGachaEquip::ResolvePaths() {
    // An empty path gives null silently, "." means this module's own object, and a path that leads
    // nowhere is logged and gives null.
    auto find = [this](const std::string& path, const std::string& what) -> engine::SceneObject* {
        if (path.empty()) return nullptr;
        engine::SceneObject* o = path == "." ? &Object() : Object().Find(path);
        if (!o) engine::log::Warning("UNITS :: " + Object().Path() + " has no object '" + path + "' for " + what);
        return o;
    };
    for (std::size_t i = 0; i < _equips.size() && i < _equipPaths.size(); ++i)
        if (!_equips[i].Equip) _equips[i].Equip = find(_equipPaths[i], "the gear item " + _equips[i].ID);
    engine::SceneObject** parts[] = {&_emptyShirt, &_emptyLegs, &_emptyShoes, &_head, &_limbs, &_body};
    for (std::size_t i = 0; i < _partPaths.size(); ++i)
        if (!*parts[i]) *parts[i] = find(_partPaths[i], Parts()[i].first);
    // With the paths gone, a later Init keeps the objects already found and does not search or
    // warn again.
    _equipPaths.clear();
    _partPaths = {};
}

void UnitGachaEquip::Init(Unit* unit) {
    AUnitModule::Init(unit);
    // The order counts: the index needs the resolved objects, and dressing needs the index.
    ResolvePaths();
    InitEquip();
    OnEquipUpdated();
    if (_body) _body->SetActive(false);
    if (_gear) _equipUpdated = _gear->OnEquipUpdated.Subscribe([this] { OnEquipUpdated(); });  // replaces any earlier one
}

void UnitGachaEquip::Dispose() { _equipUpdated.Reset(); }

void UnitGachaEquip::InitEquip() {
    _equipped.clear();
    _equipItems.clear();
    for (const auto& equip : _equips) _equipItems.try_emplace(equip.ID, equip.Equip);  // the first of an id wins
}

void UnitGachaEquip::OnEquipUpdated() {
    if (!_gear) return;
    for (const GachaInventorySlot* slot : _gear->Slots()) {
        const eGachaItemType type = slot->Type();
        bool filled = false;
        if (slot->IsBusy() && slot->Item())
            if (auto item = _equipItems.find(slot->Item()->Id()); item != _equipItems.end()) {
                // Hiding comes before showing, so when the same item is still worn its object ends
                // up visible.
                if (auto shown = _equipped.find(type); shown != _equipped.end() && shown->second) shown->second->SetActive(false);
                _equipped[type] = item->second;
                if (item->second) item->second->SetActive(true);
                filled = true;
            }
        // Reached for an empty slot and also for an item this figure has no entry for; either way
        // the earlier piece comes off and the slot counts as bare.
        if (!filled)
            if (auto shown = _equipped.find(type); shown != _equipped.end()) {
                if (shown->second) shown->second->SetActive(false);
                _equipped.erase(shown);
            }
        // Bare legs and shirt are the opposite of their slot: shown when it is unfilled, hidden
        // when it is filled.
        if (type == eGachaItemType::Pants && _emptyLegs) _emptyLegs->SetActive(!filled);
        if (type == eGachaItemType::Shirt && _emptyShirt) _emptyShirt->SetActive(!filled);
    }
    // The hit flash covers the new clothes.
    if (_unitModules && _unitModules->Animate) _unitModules->Animate->UpdateActiveRenderersMateirals();
}

engine::SceneObject* UnitGachaEquip::Equipped(eGachaItemType type) const {
    const auto it = _equipped.find(type);
    return it == _equipped.end() ? nullptr : it->second;
}

}  // namespace campfire
