/*
 * Binds the overlay controllers by their concrete types, so a user chooses by type whether the
 * objects it spawns take touches. Adding a controller takes a line in Models, an object carrying
 * it among the context's children and an entry in RegisterOverlayComponents for templates to name
 * it.
 */
#include "core/overlays/UiOverlayToolsContext.h"

#include "core/overlays/UiOverlayInputBlockerController.h"
#include "core/overlays/UiOverlayInteractiveController.h"
#include "core/overlays/UiOverlayLoaderController.h"
#include "core/overlays/UiOverlayNonInteractiveController.h"
#include "core/overlays/UiOverlayScreenController.h"
#include "core/overlays/UiOverlayUiBlockerController.h"

namespace campfire {

void UiOverlayToolsContext::MapBindings() { Models(); }

void UiOverlayToolsContext::Models() {
    Bind<UiOverlayScreenController>().CrossContext().ToChildOfContext();
    Bind<UiOverlayNonInteractiveController>().CrossContext().ToChildOfContext();
    Bind<UiOverlayInteractiveController>().CrossContext().ToChildOfContext();
    Bind<UiOverlayInputBlockerController>().CrossContext().ToChildOfContext();
    Bind<UiOverlayUiBlockerController>().CrossContext().ToChildOfContext();
    Bind<UiOverlayLoaderController>().CrossContext().ToChildOfContext();
}

}  // namespace campfire
