#pragma once

#include <string>
#include <vector>

#include "units/core/AUnitModule.h"
#include "units/presentation/EmojySet.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

// Particle emotes over a unit: sleep, healing, stun and the like.
class UnitEmoji : public AUnitModule {
public:
    // Template field "_emoji": a list of { "Type", "Vfx": path of an object with a particle
    // system }, relative to this module's object and found at the first Init.
    static void ReadFields(UnitEmoji& c, const engine::ComponentFields& f);

    std::vector<EmojySet> _emoji;

    void Init(Unit* unit) override;
    void PlayEmoji(eEmojyType type);
    void StopEmoji(eEmojyType type);

private:
    std::vector<std::string> _vfxPaths;  // as authored, until found
};

}  // namespace campfire
