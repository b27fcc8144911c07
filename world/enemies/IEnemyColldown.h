#pragma once

#include <cstdint>

namespace campfire {

// A fixed spawn point's view of an enemy's respawn wait.
class IEnemyColldown {
public:
    virtual ~IEnemyColldown() = default;

    virtual std::int32_t ID() const = 0;
    virtual float CooldownLeft() const = 0;
    virtual bool CanSpawn() const { return CooldownLeft() <= 0.f; }
};

}  // namespace campfire
