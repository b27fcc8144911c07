/*
 * Connects the mission views to the type names that templates use. Each registration pairs a name
 * with a lambda that copies the template's fields into a component's public members: object and
 * component references into pointers, plain values into strings and numbers. The quoted strings
 * must match the templates, so a member can be renamed here freely, while a changed quoted name no
 * longer finds its field.
 */
#include "progression/missions/ui/MissionComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/missions/ui/ActiveMissionItemState.h"
#include "progression/missions/ui/MissionCompleteNotification.h"
#include "progression/missions/ui/MissionItem.h"
#include "progression/missions/ui/MissionItemSlot.h"
#include "progression/missions/ui/MissionMilestoneItem.h"
#include "progression/missions/ui/MissionsCanvas.h"
#include "progression/missions/ui/MissionsPanel.h"
#include "progression/missions/ui/MissionsProgress.h"
#include "progression/missions/ui/RewardMissionItemState.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

// The lambdas capture nothing and work only on the component and fields passed in, so no
// registration depends on another.
void MissionComponents::Register(engine::ComponentRegistry& r) {
    r.Register<MissionsCanvas>("MissionsCanvas", [](MissionsCanvas& c, const engine::ComponentFields& f) { f.ReadRef("_canvasGroup", c._canvasGroup); });
    r.Register<MissionsPanel>("MissionsPanel", [](MissionsPanel& p, const engine::ComponentFields& f) {
        f.ReadRef("_item", p._item);
        f.ReadRef("_progress", p._progress);
        f.ReadRef("_panelGroup", p._panelGroup);
    });
    r.Register<MissionItem>("MissionItem", [](MissionItem& m, const engine::ComponentFields& f) {
        // The root and the two state holders are read as scene objects, since the item scales or
        // switches them whole; it looks up the state components on them later.
        f.ReadObject("_animationRoot", m._animationRoot);
        f.ReadRef("_canvasGroup", m._canvasGroup);
        f.ReadObject("_activeState", m._activeState);
        f.ReadObject("_rewardState", m._rewardState);
        f.ReadRef("_goButton", m._goButton);
        f.ReadRef("_rewardButton", m._rewardButton);
    });
    r.Register<ActiveMissionItemState>("ActiveMissionItemState", [](ActiveMissionItemState& s, const engine::ComponentFields& f) {
        f.ReadRef("_icon", s._icon);
        f.ReadRef("_description", s._description);
        f.ReadRef("_progressFill", s._progressFill);
        f.ReadRef("_progressText", s._progressText);
    });
    r.Register<RewardMissionItemState>("RewardMissionItemState", [](RewardMissionItemState& s, const engine::ComponentFields& f) {
        f.ReadRef("_rewardIcon", s._rewardIcon);
        f.ReadRef("_rewardValue", s._rewardValue);
        f.ReadObject("_bounceTarget", s._bounceTarget);
        // Each of these reward kinds has its own field, flat in the template though grouped in one
        // member here. The resource kind has none, because its icon comes from the resources
        // model.
        f.Read("_softSprite", s._rewardSprites.Soft);
        f.Read("_hardSprite", s._rewardSprites.Hard);
        f.Read("_pickaxeSprite", s._rewardSprites.Pickaxe);
        f.Read("_speedUpSprite", s._rewardSprites.SpeedUp);
        f.Read("_nextRegionSprite", s._rewardSprites.NextRegion);
    });
    r.Register<MissionsProgress>("MissionsProgress", [](MissionsProgress& p, const engine::ComponentFields& f) {
        f.Read("_milestoneTemplate", p._milestoneTemplate);
        // The only list among these fields: the row's slots arrive together.
        f.ReadRefs("_slots", p._slots);
        f.ReadRef("_removePoint", p._removePoint);
        f.ReadRef("_newPoint", p._newPoint);
    });
    // The index is set by the template, not worked out from the slot's place in the list above.
    r.Register<MissionItemSlot>("MissionItemSlot", [](MissionItemSlot& s, const engine::ComponentFields& f) { f.Read("SlotIndex", s.SlotIndex); });
    r.Register<MissionMilestoneItem>("MissionMilestoneItem", [](MissionMilestoneItem& m, const engine::ComponentFields& f) {
        f.ReadRef("_rewardIcon", m._rewardIcon);
        f.ReadObject("_checkmark", m._checkmark);
        f.ReadRef("_container", m._container);
        f.ReadRef("_canvasGroup", m._canvasGroup);
        f.ReadRef("_progressFill", m._progressFill);
        // Two pairs of sprites, which SetBasePositionSprites and SetLastPositionSprites swap on
        // the container and the fill.
        f.Read("_baseContainerSprite", m._baseContainerSprite);
        f.Read("_baseFillSprite", m._baseFillSprite);
        f.Read("_lastContainerSprite", m._lastContainerSprite);
        f.Read("_lastFillSprite", m._lastFillSprite);
        // The field names match those of RewardMissionItemState, but each component holds its own
        // values, so a changed sprite has to be set for both.
        f.Read("_softSprite", m._rewardSprites.Soft);
        f.Read("_hardSprite", m._rewardSprites.Hard);
        f.Read("_pickaxeSprite", m._rewardSprites.Pickaxe);
        f.Read("_speedUpSprite", m._rewardSprites.SpeedUp);
        f.Read("_nextRegionSprite", m._rewardSprites.NextRegion);
    });
    r.Register<MissionCompleteNotification>("MissionCompleteNotification", [](MissionCompleteNotification& n, const engine::ComponentFields& f) {
        f.ReadRef("_holder", n._holder);
        f.ReadRef("_canvasGroup", n._canvasGroup);
        f.ReadRef("_icon", n._icon);
        f.ReadRef("_description", n._description);
    });
}

}  // namespace campfire
