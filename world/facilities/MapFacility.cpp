/*
 * Works out where a facility stands and what its balance formulas yield. Both value getters pick a
 * formula through ChooseFormula and turn a null into 0. In the survivor health variant the level
 * only picks the formula; the health is what gets evaluated.
 */
#include "world/facilities/MapFacility.h"

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace campfire {

MapFacility::MapFacility(eFacilityType type, engine::Component* view, MapDataFacilityJson config,
                         std::shared_ptr<FacilitySaveData> save)
    : _type(type), _view(view), _config(std::move(config)), _save(std::move(save)) {}

glm::vec3 MapFacility::Position() const { return _view ? _view->GetTransform().Position() : glm::vec3(0.0f); }

// The returned pointer leads into this facility's own _config, so it must not outlive the
// facility.
const FacilityBalanceFormula* MapFacility::ChooseFormula(eFormulaParams param, int level) const {
    const auto it = _config.Balance.find(param);
    if (it == _config.Balance.end() || it->second.empty()) return nullptr;
    const auto& list = it->second;
    const FacilityBalanceFormula* held = &list.front();
    // With start levels 1, 5 and 10 at level 7, 5 replaces 1 and 10 is passed over.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i].Level <= level && list[i].Level > held->Level) held = &list[i];
    return held;
}

double MapFacility::GetBalanceValue(eFormulaParams param, int level) const {
    const auto* f = ChooseFormula(param, level);
    return f ? f->GetValue(level) : 0.0;
}

double MapFacility::GetBalanceValueBySurvivorHealth(eFormulaParams param, int level, float survivorHealth) const {
    const auto* f = ChooseFormula(param, level);
    return f ? f->GetValueBySurvivorHealth(survivorHealth, false) : 0.0;
}

}  // namespace campfire
