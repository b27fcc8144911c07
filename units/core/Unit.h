#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/di/View.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/eUnitType.h"

namespace engine {
class ComponentFields;
class ComponentRegistry;
}  // namespace engine

namespace campfire {

class AUnitModule;
class IUnitBrain;
class UnitInfo;
class UnitsModel;

// A character on a map: survivors, enemies, slimes, souls. It is in the units registry while its
// object is enabled; its ten modules (and its kind's own) are injected once and initialised at
// every InitUnit, in slot order.
class Unit : public engine::di::View {
public:
    static void ReadFields(Unit& c, const engine::ComponentFields& f);
    // Refuses templates whose units leave a module slot empty.
    static void RegisterTemplateCheck(engine::ComponentRegistry& registry);

    Unit();
    ~Unit() override;

    // Authored: the kind's configuration id (a survivor's id) and type.
    std::int32_t ConfigID = 0;
    eUnitType UnitType = eUnitType::Undefined;
    // This unit's id: type + configuration id from each enabling, unless a spawner overrides it.
    std::int32_t UniqID = -1;

    bool _initAtStart = false;
    UnitControllers _modules;
    std::vector<AUnitModule*> _nonPublicModules;
    IUnitBrain* _brain = nullptr;

    // Code may set a slot through the reference, so every call looks again; with every slot
    // held and its health watched there is nothing to fill.
    UnitControllers& Controllers() {
        if (!_modules.Full() || _watchedStats != _modules.Stats) FillEmptySlots();
        return _modules;
    }
    // The blackboard of the behaviour's current run; null until it was first started.
    UnitAiVariables* AiVariables() const;
    UnitInfo& Info();
    const std::vector<AUnitModule*>& Modules() const { return _cachedModules; }

    glm::vec3 Position() const;

    void OverrideID(std::int32_t id) { UniqID = id; }
    void ResetUniqID() { UniqID = static_cast<std::int32_t>(UnitType) + ConfigID; }
    // InitModules, then StartController.
    void InitUnit();
    // Injects the modules on the first call only; initialises every one of them each call.
    void InitModules();
    // Starts the behaviour for this unit with a fresh blackboard.
    void StartController();
    void KillUnit() { OnUnitKilled.Raise(this); }

    bool IsInitialized() const { return _initialized; }
    // Health reached 0 after a hit; the kill itself is the death task's.
    bool IsDead() const { return _dead; }
    bool IsDestroyedUnit() const { return _gone; }

    engine::Event<Unit*> OnUnitKilled;
    // Raised at every disabling, after the unit left the registry.
    engine::Event<Unit*> OnUnitDestroyed;
    // Raised after InitUnit; modules that need their unit set up listen here.
    engine::Event<Unit*> OnUnitInitialized;

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FillEmptySlots();
    void WatchHealth();

    std::vector<AUnitModule*> _cachedModules;
    std::unique_ptr<UnitAiVariables> _ownVariables;
    UnitsModel* _units = nullptr;
    engine::di::Injector* _injector = nullptr;
    UnitStats* _watchedStats = nullptr;
    engine::Subscription _hitToken;
    bool _initialized = false;
    bool _gone = false;
    bool _dead = false;
};

}  // namespace campfire
