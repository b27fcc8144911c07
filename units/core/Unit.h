#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/di/View.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"
#include "units/core/eUnitType.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class UnitsModel;

// A unit on the map: survivors, enemies, slimes and souls. It registers with the units model
// from its start until it is destroyed.
class Unit : public engine::di::View {
public:
    static void ReadFields(Unit& c, const engine::ComponentFields& f);

    Unit();

    // The kind id set on the unit's template.
    std::int32_t ConfigID = 0;
    // This spawned unit's id; -1 until a spawner sets it.
    std::int32_t UniqID = -1;
    eUnitType UnitType = eUnitType::Undefined;
    UnitAiVariables AiVariables;

    UnitControllers& Controllers();
    UnitInfo& Info() const { return *_info; }
    // Modules that know more about the unit (a survivor's) replace the base one.
    void SetInfo(std::unique_ptr<UnitInfo> info);

    glm::vec3 Position() const;

    void OverrideID(std::int32_t id) { UniqID = id; }
    // Initialises every module and starts the unit's behaviour; once, after it is placed.
    void InitUnit();
    bool IsInitialized() const { return _initialized; }
    void KillUnit() { OnUnitKilled.Raise(this); }
    // Health reached 0 after a hit: killed once.
    bool IsDead() const { return _dead; }
    bool IsDestroyedUnit() const { return _gone; }

    engine::Event<Unit*> OnUnitKilled;
    // Raised after InitUnit; modules that need their unit set up listen here.
    engine::Event<Unit*> OnUnitInitialized;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<UnitControllers> _controllers;
    std::unique_ptr<UnitInfo> _info;
    UnitsModel* _units = nullptr;
    bool _initialized = false;
    bool _registered = false;
    bool _gone = false;
    bool _dead = false;
};

}  // namespace campfire
