/*
 * Tells the component registry how to fill the objectives popup, its requirement rows and the
 * next-region window from template data. Each type is registered under a name with a reader that
 * copies named fields into the component's public members, so the strings here must match those in
 * the templates.
 */
#include "world/objectives/ObjectivesPopupComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonComponent.h"
#include "world/objectives/MapObjectiveRequireItem.h"
#include "world/objectives/MapObjectivesPopup.h"
#include "world/objectives/NextRegionWindow.h"

namespace campfire {

void RegisterObjectivesPopupComponents(engine::ComponentRegistry& r) {
    r.Register<MapObjectivesPopup>("MapObjectivesPopup", [](MapObjectivesPopup& p, const engine::ComponentFields& f) {
        f.ReadRef("_body", p._body);
        f.ReadRef("_bodyCanvasGroup", p._bodyCanvasGroup);
        f.Read("_fadedOpacityLevel", p._fadedOpacityLevel);
        f.Read("_fadeSpeedMult", p._fadeSpeedMult);
        f.ReadRef("_description", p._description);
        // List order matters: the popup fills these rows front to back, currencies before
        // resources.
        f.ReadRefs("_items", p._items);
        f.ReadRef("_completeButtonText", p._completeButtonText);
        f.ReadRef("_completeButton", p._completeButton);
    });
    r.Register<MapObjectiveRequireItem>("MapObjectiveRequireItem", [](MapObjectiveRequireItem& i, const engine::ComponentFields& f) {
        f.ReadRef("resourceIcon", i.resourceIcon);
        f.ReadRef("amountText", i.amountText);
        f.Read("notEnoughColor", i.notEnoughColor);
    });
    r.Register<NextRegionWindow>("NextRegionWindow", [](NextRegionWindow& w, const engine::ComponentFields& f) {
        f.ReadRef("_closeButtonGrp", w._closeButtonGrp);
        f.ReadRef("_closeButton", w._closeButton);
        // Read as an object and not as a component reference, because the member is a SceneObject
        // despite its name.
        f.ReadObject("_animTransform", w._animTransform);
    });
}

}  // namespace campfire
