#include "progression/missions/ui/MissionComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/missions/ui/MissionItem.h"
#include "progression/missions/ui/MissionsCanvas.h"
#include "progression/missions/ui/MissionsPanel.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void MissionComponents::Register(engine::ComponentRegistry& r) {
    r.Register<MissionsCanvas>("MissionsCanvas", [](MissionsCanvas& c, const engine::ComponentFields& f) { f.ReadRef("_canvasGroup", c._canvasGroup); });
    r.Register<MissionsPanel>("MissionsPanel", [](MissionsPanel& p, const engine::ComponentFields& f) {
        f.ReadRef("_item", p._item);
        f.ReadRef("_panelGroup", p._panelGroup);
    });
    r.Register<MissionItem>("MissionItem", [](MissionItem& m, const engine::ComponentFields& f) {
        f.ReadObject("_animationRoot", m._animationRoot);
        f.ReadRef("_canvasGroup", m._canvasGroup);
        f.ReadObject("_activeState", m._activeState);
        f.ReadObject("_rewardState", m._rewardState);
        f.ReadRef("_icon", m._icon);
        f.ReadRef("_description", m._description);
        f.ReadRef("_progressFill", m._progressFill);
        f.ReadRef("_progressText", m._progressText);
        f.ReadRef("_goButton", m._goButton);
        f.ReadRef("_rewardButton", m._rewardButton);
        f.ReadRef("_rewardIcon", m._rewardIcon);
        f.ReadRef("_rewardValue", m._rewardValue);
    });
}

}  // namespace campfire
