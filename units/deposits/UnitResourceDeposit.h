#pragma once

#include "world/deposits/MobileResourceDeposit.h"

namespace engine {
namespace particles {
class ParticleSystem;
}
class SceneObject;
}  // namespace engine

namespace campfire {

class Unit;

// An animal: alive while its stock is full; caught, it leaves its carcass to gather from and
// comes back with one health when the deposit refills.
class UnitResourceDeposit : public MobileResourceDeposit {
public:
    static void ReadFields(UnitResourceDeposit& c, const engine::ComponentFields& f);

    bool IsDead() const override { return !UnitHasHealth(); }
    engine::Transform& TargetTransform() const override;
    void PacifyResource(engine::Component* byUnit) override;

    virtual void InitUnitData();
    virtual bool UnitHasHealth() const;
    virtual void CheckUnit();

    Unit* _unit = nullptr;
    engine::SceneObject* _meatStorage = nullptr;
    engine::particles::ParticleSystem* _transitionVfx = nullptr;

protected:
    void Init() override;
    void OnColldownEnd() override;

private:
    void Kill();
};

}  // namespace campfire
