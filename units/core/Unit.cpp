#include "units/core/Unit.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/UnitsModel.h"

namespace campfire {

void Unit::ReadFields(Unit& c, const engine::ComponentFields& f) {
    int config = c.ConfigID;
    f.Read("ConfigID", config);
    c.ConfigID = config;
    f.Read("UnitType", c.UnitType);
}

Unit::Unit() : _info(std::make_unique<UnitInfo>()) {}

UnitControllers& Unit::Controllers() {
    if (!_controllers) {
        _controllers = std::make_unique<UnitControllers>(Object().GetTransform());
        _controllers->Stats.OnHit.Add([this](float) {
            if (_dead || _controllers->Stats.GetStat(eUnitStats::Health).Current > 0.f) return;
            _dead = true;
            KillUnit();
        });
    }
    return *_controllers;
}

void Unit::SetInfo(std::unique_ptr<UnitInfo> info) { _info = info ? std::move(info) : std::make_unique<UnitInfo>(); }

glm::vec3 Unit::Position() const { return Object().GetTransform().Position(); }

// A unit taken from the pool again starts alive.
void Unit::InitUnit() {
    Controllers();
    _dead = false;
    _initialized = true;
    OnUnitInitialized.Raise(this);
}

void Unit::Inject(engine::di::Injector& injector) { _units = injector.TryGet<UnitsModel>(); }

void Unit::Start() {
    if (_units && !_registered) {
        _registered = true;
        _units->RegisterUnit(this);
    }
}

void Unit::OnDestroy() {
    _gone = true;
    if (_registered && _units) {
        _registered = false;
        _units->UnregisterUnit(this);
    }
}

}  // namespace campfire
