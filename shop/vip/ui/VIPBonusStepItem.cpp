/*
 * Shows one step as done or not done by switching two objects and tinting a line.
 */
#include "shop/vip/ui/VIPBonusStepItem.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace campfire {

void VIPBonusStepItem::ReadFields(VIPBonusStepItem& c, const engine::ComponentFields& f) {
    f.ReadObject("notCompleted", c.notCompleted);
    f.ReadObject("completed", c.completed);
    f.ReadRef("lineImage", c.lineImage);
    f.Read("notCompletedLineColor", c.notCompletedLineColor);
    f.Read("completedLineColor", c.completedLineColor);
}

void VIPBonusStepItem::SetState(bool isCompleted) {
    _completed = isCompleted;
    // Both objects are set on each call, so one is on and the other off whatever the scene held
    // before; a reference that is absent is skipped.
    if (completed) completed->SetActive(isCompleted);
    if (notCompleted) notCompleted->SetActive(!isCompleted);
    if (lineImage) lineImage->color = isCompleted ? completedLineColor : notCompletedLineColor;
}

}  // namespace campfire
