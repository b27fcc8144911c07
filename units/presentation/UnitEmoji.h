#pragma once

#include <string>
#include <vector>

#include "base/enums/eResourceItem.h"
#include "units/core/AUnitModule.h"
#include "units/presentation/eBubbleType.h"
#include "units/presentation/EmojySet.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class ITutorialProgress;
class ResourcesAssetsConfig;
class UIUnitBubble;

// Particle emotes over a unit: sleep, healing, stun and the like.
class UnitEmoji : public AUnitModule {
public:
    // Template field "_emoji": a list of { "Type", "Vfx": path of an object with a particle
    // system }, relative to this module's object and found at the first Init.
    static void ReadFields(UnitEmoji& c, const engine::ComponentFields& f);

    std::vector<EmojySet> _emoji;

    // Template field "_bubble": the thought bubble over the unit; may be absent.
    UIUnitBubble* _bubble = nullptr;

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void PlayEmoji(eEmojyType type);
    void StopEmoji(eEmojyType type);

    void ShowBubble(eBubbleType type);
    // Not while the first assignment is being taught: the bubble would cover the pointer.
    void ShowSleepBubble();
    // The missing resource is the unit's assignment; nothing without one.
    void ShowNoResourceBubble();
    // The icon follows a new assignment; shown or hidden stays as it is.
    void UpdateResourcesBubble();
    void HideBubble();
    eResourceItem BubbleResource() const { return _resourceBubble; }

private:
    void SetBubbleIcon();

    std::vector<std::string> _vfxPaths;  // as authored, until found
    ITutorialProgress* _tutorials = nullptr;
    const ResourcesAssetsConfig* _resourcesAssetsConfig = nullptr;
    eResourceItem _resourceBubble = eResourceItem::Undefined;
};

}  // namespace campfire
