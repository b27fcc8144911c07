/*
 * Takes a unit from enabling through initialisation to disabling, and again for each reuse.
 * Enabling resets its id and registers it; initialisation fills the module slots, initialises the
 * modules, then starts the brain, or makes a bare blackboard when there is none. Controllers()
 * comes back here when a slot is empty or Stats was swapped, so the health watch follows the
 * current stats. Disabling stops the brain and disposes the modules but keeps them cached. Inject
 * has to run before the first InitModules, or the modules get no injector.
 */
#include "units/core/Unit.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/IUnitBrain.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitModules.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"

namespace campfire {

void Unit::ReadFields(Unit& c, const engine::ComponentFields& f) {
    int config = c.ConfigID;
    // Both keys fill the same id; `_unitID` is read second and wins when a template holds both.
    f.Read("ConfigID", config);
    f.Read("_unitID", config);
    c.ConfigID = config;
    f.Read("UnitType", c.UnitType);
    f.Read("_unitType", c.UnitType);
    f.Read("_initAtStart", c._initAtStart);
    f.ReadRef("Move", c._modules.Move);
    f.ReadRef("Animate", c._modules.Animate);
    f.ReadRef("Stats", c._modules.Stats);
    f.ReadRef("Objects", c._modules.Objects);
    f.ReadRef("Resources", c._modules.Resources);
    f.ReadRef("Emoji", c._modules.Emoji);
    f.ReadRef("Info", c._modules.Info);
    f.ReadRef("Interactions", c._modules.Interactions);
    f.ReadRef("Healthbar", c._modules.Healthbar);
    f.ReadRef("Audio", c._modules.Audio);
    f.ReadRefs("_nonPublicModules", c._nonPublicModules);
    f.ReadRef("_brain", c._brain);
}

void Unit::RegisterTemplateCheck(engine::ComponentRegistry& registry) {
    registry.AddTemplateCheck("Unit", [](const nlohmann::json& fields) -> std::string {
        for (std::string_view slot : UnitControllers::kSlotNames) {
            auto it = fields.find(slot);
            // Only a non-empty string counts as a filled slot; with just Audio missing, the
            // message ends in "slot Audio".
            if (it == fields.end() || !it->is_string() || it->get<std::string>().empty())
                return "its unit has no module in slot " + std::string(slot);
        }
        return {};
    });
}

Unit::Unit() = default;
Unit::~Unit() = default;

// A unit made in code rather than from a (checked) template gets the plain module of each slot
// it was not given, so that every slot can be relied on.
void Unit::FillEmptySlots() {
    // T is the slot's own class, so a missing Stats gets a plain UnitStats component on this
    // object.
    auto fill = [this](auto*& slot) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
        if (!slot) slot = &Object().AddComponent<T>();
    };
    fill(_modules.Move);
    fill(_modules.Animate);
    fill(_modules.Stats);
    fill(_modules.Objects);
    fill(_modules.Resources);
    fill(_modules.Emoji);
    fill(_modules.Info);
    fill(_modules.Interactions);
    fill(_modules.Healthbar);
    fill(_modules.Audio);
    WatchHealth();
}

UnitInfo& Unit::Info() { return *Controllers().Info; }

UnitAiVariables* Unit::AiVariables() const {
    if (_brain) return _brain->Variables();
    return _ownVariables.get();
}

glm::vec3 Unit::Position() const { return Object().GetTransform().Position(); }

// The hit that empties its health marks the unit dead once. Only the death tasks of its
// behaviour (the fight's exit, the reward, the death animation) kill it: a unit without one,
// an animal of a deposit, lies where its owner's own rules put it.
void Unit::WatchHealth() {
    if (_watchedStats == _modules.Stats) return;
    // Drops the subscription to the former stats, so hits on a replaced module cannot mark this
    // unit dead.
    _hitToken.Reset();
    _watchedStats = _modules.Stats;
    if (!_watchedStats) return;
    _hitToken = _watchedStats->OnUnitHit.Subscribe([this] {
        if (_dead || _modules.Stats->HasHealth()) return;
        _dead = true;
    });
}

void Unit::InitModules() {
    FillEmptySlots();
    // Filled once: a unit initialised again skips injection and runs only the Init loop below.
    if (_cachedModules.empty()) {
        for (std::size_t i = 0; i < UnitControllers::kSlotCount; ++i) {
            AUnitModule* module = _modules.Slot(i);
            _cachedModules.push_back(module);
            if (_injector) module->Inject(*_injector);
        }
        // Unlike the slots, just filled above, entries here may be null.
        for (AUnitModule* module : _nonPublicModules) {
            if (!module) continue;
            _cachedModules.push_back(module);
            if (_injector) module->Inject(*_injector);
        }
    }
    for (AUnitModule* module : _cachedModules) module->Init(this);
}

void Unit::StartController() {
    if (!_brain) _brain = Object().GetComponent<IUnitBrain>();
    if (_brain) {
        if (_injector) _brain->InjectBrain(*_injector);
        _brain->StartController(*this);
        return;
    }
    // Replaces the last run's blackboard, so pointers taken from AiVariables() before this call
    // are no longer valid.
    _ownVariables = std::make_unique<UnitAiVariables>();
    _ownVariables->SpawnPosition = Position();
}

// A unit taken from the pool again starts alive.
void Unit::InitUnit() {
    InitModules();
    StartController();
    _dead = false;
    _initialized = true;
    OnUnitInitialized.Raise(this);
}

void Unit::Inject(engine::di::Injector& injector) {
    _injector = &injector;
    _units = &injector.Get<UnitsModel>();
}

void Unit::OnEnable() {
    // Drops an id given by OverrideID, so a spawner has to set its own after enabling.
    ResetUniqID();
    if (_initAtStart) {
        InitModules();
        StartController();
        _dead = false;
        _initialized = true;
    }
    if (_units) _units->Register(this);
}

void Unit::OnDisable() {
    // The behaviour stops first, so that it does not run on disposed modules.
    if (_brain) _brain->StopController();
    for (AUnitModule* module : _cachedModules) module->Dispose();
    if (_brain && _brain->IsInjected()) _brain->UninjectBrain();
    if (_units) _units->Unregister(this);
    OnUnitDestroyed.Raise(this);
}

void Unit::OnDestroy() {
    // Set only here: a unit merely disabled for the pool does not count as destroyed.
    _gone = true;
    if (_units) _units->Unregister(this);
}

}  // namespace campfire
