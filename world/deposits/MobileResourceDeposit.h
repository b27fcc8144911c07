/*
 * Adds to a basic deposit the spawn point, radius, speed and capacity that movement needs, plus
 * hooks a derived kind can override. The numbers are zero until Awake and Init have filled them.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "world/deposits/BasicResourceDeposit.h"

namespace engine {
class Transform;
}

namespace campfire {

// A deposit that moves about its spawn point and must be caught before it is gathered.
class MobileResourceDeposit : public BasicResourceDeposit {
public:
    static void ReadFields(MobileResourceDeposit& c, const engine::ComponentFields& f);

    static constexpr float kMoveSpeed = 2.f;

    // The defaults describe a deposit that never dies, is targeted at its own transform and
    // ignores being pacified; a kind that behaves otherwise overrides them.
    virtual bool IsDead() const { return false; }
    virtual engine::Transform& TargetTransform() const { return GetTransform(); }
    virtual void PacifyResource(engine::Component* /*byUnit*/) {}
    const std::string& PacifyAnimation() const { return _pacifyAnimation; }

    const glm::vec3& SpawnPoint() const { return _spawnPoint; }
    float MoveRadius() const { return _moveRadius; }
    float MoveSpeed() const { return _moveSpeed; }
    float Capacity() const { return _capacity; }

    // Filled by ReadFields.
    std::string _pacifyAnimation;

protected:
    void Awake() override;
    void Init() override;
    void InitMovingData();

    glm::vec3 _spawnPoint{0.f};
    float _moveRadius = 0.f;
    float _moveSpeed = 0.f;
    float _capacity = 0.f;
};

}  // namespace campfire
