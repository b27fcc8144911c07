#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "pickaxe/gacha/eGachaItemType.h"
#include "pickaxe/units/GachaItemEquip.h"
#include "units/core/AUnitModule.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class GachaItemsModel;

// Dresses a figure in the gear the player has equipped: per slot kind the object of the item
// worn there, the bare shirt and legs while nothing is worn on them. Follows the gear model from
// Init to Dispose.
class UnitGachaEquip : public AUnitModule {
public:
    // Template fields: "_equips", a list of { "ID": gear item id, "Equip": path }, and the paths
    // "_emptyShirt", "_emptyLegs", "_emptyShoes", "_head", "_limbs", "_body"; paths relative
    // to this module's object, found at the first Init.
    static void ReadFields(UnitGachaEquip& c, const engine::ComponentFields& f);

    std::vector<GachaItemEquip> _equips;
    engine::SceneObject* _emptyShirt = nullptr;
    engine::SceneObject* _emptyLegs = nullptr;
    engine::SceneObject* _emptyShoes = nullptr;
    engine::SceneObject* _head = nullptr;
    engine::SceneObject* _limbs = nullptr;
    engine::SceneObject* _body = nullptr;

    void Inject(engine::di::Injector& injector) override;
    // Also without a unit (the gear preview's figure).
    void Init(Unit* unit) override;
    void Dispose() override;
    void InitEquip();
    void OnEquipUpdated();

    // The object shown for a slot kind; null when none.
    engine::SceneObject* Equipped(eGachaItemType type) const;

private:
    void ResolvePaths();
    std::vector<std::pair<const char*, std::string*>> Parts();

    GachaItemsModel* _gear = nullptr;
    std::map<std::string, engine::SceneObject*> _equipItems;
    std::map<eGachaItemType, engine::SceneObject*> _equipped;
    std::vector<std::string> _equipPaths;   // as authored, until found
    std::array<std::string, 6> _partPaths;  // the same, of the figure's parts
    engine::Subscription _equipUpdated;
};

}  // namespace campfire
