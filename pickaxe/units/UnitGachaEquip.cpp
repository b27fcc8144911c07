#include "pickaxe/units/UnitGachaEquip.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/UnitControllers.h"

namespace campfire {

void UnitGachaEquip::ReadFields(UnitGachaEquip& c, const engine::ComponentFields& f) {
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
    f.ReadRef("_emptyShirt", c._emptyShirt);
    f.ReadRef("_emptyLegs", c._emptyLegs);
    f.ReadRef("_emptyShoes", c._emptyShoes);
    f.ReadRef("_head", c._head);
    f.ReadRef("_limbs", c._limbs);
    f.ReadRef("_body", c._body);
}

void UnitGachaEquip::Inject(engine::di::Injector& injector) { _gear = &injector.Get<GachaItemsModel>(); }

void UnitGachaEquip::ResolvePaths() {
    for (std::size_t i = 0; i < _equips.size() && i < _equipPaths.size(); ++i) {
        if (_equips[i].Equip || _equipPaths[i].empty()) continue;
        _equips[i].Equip = Object().Find(_equipPaths[i]);
        if (!_equips[i].Equip)
            engine::log::Warning("UNITS :: " + Object().Path() + " has no object '" + _equipPaths[i] + "' for the gear item " + _equips[i].ID);
    }
    _equipPaths.clear();
}

void UnitGachaEquip::Init(Unit* unit) {
    AUnitModule::Init(unit);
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
    for (const GachaInventorySlot& slot : _gear->Slots()) {
        const eGachaItemType type = slot.Type();
        bool filled = false;
        if (slot.IsBusy() && slot.Item())
            if (auto item = _equipItems.find(slot.Item()->Id); item != _equipItems.end()) {
                if (auto shown = _equipped.find(type); shown != _equipped.end() && shown->second) shown->second->SetActive(false);
                _equipped[type] = item->second;
                if (item->second) item->second->SetActive(true);
                filled = true;
            }
        if (!filled)
            if (auto shown = _equipped.find(type); shown != _equipped.end()) {
                if (shown->second) shown->second->SetActive(false);
                _equipped.erase(shown);
            }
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
