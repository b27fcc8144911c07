#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "config/MapDataFacilityJson.h"
#include "world/facilities/FacilitySaveData.h"

namespace engine {
class Component;
}

namespace campfire {

// A facility on the loaded map: its view, configuration and saved level.
class MapFacility {
public:
    MapFacility(eFacilityType type, engine::Component* view, MapDataFacilityJson config, std::shared_ptr<FacilitySaveData> save);

    eFacilityType FacilityType() const { return _type; }
    // The view (the facility's scene component); null for a facility registered without one.
    engine::Component* View() const { return _view; }
    const MapDataFacilityJson& Config() const { return _config; }
    const std::shared_ptr<FacilitySaveData>& Save() const { return _save; }

    int Level() const { return _save->FacilityLevel; }
    int MaxLevel() const { return _config.Progression.MaxLevel; }
    glm::vec3 Position() const;

    // The formula for `param` in force at `level`, evaluated at `level`; 0 without one.
    double GetBalanceValue(eFormulaParams param, int level) const;
    double GetBalanceValue(eFormulaParams param) const { return GetBalanceValue(param, Level()); }
    // The same formula by survivor health, unrounded (healing and danger damage).
    double GetBalanceValueBySurvivorHealth(eFormulaParams param, int level, float survivorHealth) const;

    // The formula with the highest start level not above `level` (the first of equal ones), or
    // the first formula when none starts that low; null when there is none for `param`.
    const FacilityBalanceFormula* ChooseFormula(eFormulaParams param, int level) const;

private:
    eFacilityType _type;
    engine::Component* _view;
    MapDataFacilityJson _config;
    std::shared_ptr<FacilitySaveData> _save;
};

}  // namespace campfire
