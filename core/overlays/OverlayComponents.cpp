/*
 * Ties each overlay component type to the name templates give it and, where the component has
 * links, to a function that fills its public pointers from the template's fields. The strings are
 * a contract with the template data: changing a component or field name here means changing it
 * there too. ReadRef fills links to components, ReadObject links to whole scene objects.
 */
#include "core/overlays/OverlayComponents.h"

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "core/overlays/UiOverlayInteractiveController.h"
#include "core/overlays/UiOverlayLoaderController.h"
#include "core/overlays/UiOverlayNonInteractiveController.h"
#include "core/overlays/UiOverlayScreenController.h"
#include "core/overlays/UiOverlayToolsRootContext.h"
#include "core/overlays/UiOverlayUiBlockerController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace campfire {

void RegisterOverlayComponents(engine::ComponentRegistry& r) {
    // No reader function: the root context has no linked fields.
    r.Register<UiOverlayToolsRootContext>("UiOverlayToolsRootContext");
    r.Register<UiOverlayScreenController>("UiOverlayScreenController", [](UiOverlayScreenController& c, const engine::ComponentFields& f) {
        f.ReadRef("_canvasGroup", c._canvasGroup);
    });
    r.Register<UiOverlayLoaderController>("UiOverlayLoaderController", [](UiOverlayLoaderController& c, const engine::ComponentFields& f) {
        f.ReadRef("_canvasGroup", c._canvasGroup);
        f.ReadObject("_loader", c._loader);
    });
    // Both blockers read a field called "_inputBlocker", but each fills its own pointer; one is a
    // plain switch, the other counts.
    r.Register<UiOverlayInputBlockerController>(
        "UiOverlayInputBlockerController",
        [](UiOverlayInputBlockerController& c, const engine::ComponentFields& f) { f.ReadObject("_inputBlocker", c._inputBlocker); });
    r.Register<UiOverlayUiBlockerController>(
        "UiOverlayUiBlockerController",
        [](UiOverlayUiBlockerController& c, const engine::ComponentFields& f) { f.ReadObject("_inputBlocker", c._inputBlocker); });
    // _holder is inherited from UiOverlayHolder and may stay null, since Holder() then falls back
    // to the component's own object.
    r.Register<UiOverlayInteractiveController>(
        "UiOverlayInteractiveController",
        [](UiOverlayInteractiveController& c, const engine::ComponentFields& f) { f.ReadRef("_holder", c._holder); });
    r.Register<UiOverlayNonInteractiveController>(
        "UiOverlayNonInteractiveController",
        [](UiOverlayNonInteractiveController& c, const engine::ComponentFields& f) { f.ReadRef("_holder", c._holder); });
}

}  // namespace campfire
