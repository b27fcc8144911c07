#pragma once

#include <string>
#include <vector>

#include "units/core/AUnitModule.h"
#include "units/presentation/EmojySet.h"
#include "units/presentation/eBubbleType.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIUnitBubble;

// Particle emotes over a unit: sleep, healing, stun and the like.
class UnitEmoji : public AUnitModule {
public:
    // Template field "_bubble": the bubble widget. "_emoji": a list of { "Type", "Vfx": path of an object with a particle
    // system }, relative to this module's object and found at the first Init.
    static void ReadFields(UnitEmoji& c, const engine::ComponentFields& f);

    std::vector<EmojySet> _emoji;
    // The thought bubble over the unit; may be absent, and then the bubble calls do nothing.
    UIUnitBubble* _bubble = nullptr;

    void Init(Unit* unit) override;
    void PlayEmoji(eEmojyType type);
    void StopEmoji(eEmojyType type);
    void ShowBubble(eBubbleType type);
    void HideBubble();

private:
    std::vector<std::string> _vfxPaths;  // as authored, until found
};

}  // namespace campfire
