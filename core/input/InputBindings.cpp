/*
 * Registers two components with the engine's registry under their class names; the tap controller
 * also brings a callback that fills _tapAnim from the component's fields.
 */
#include "core/input/InputBindings.h"

#include "core/input/InputServiceRootContext.h"
#include "core/input/ScreenTapController.h"
#include "engine/assets/ComponentRegistry.h"

namespace campfire {

void RegisterInputComponents(engine::ComponentRegistry& registry) {
    registry.Register<InputServiceRootContext>("InputServiceRootContext");
    registry.Register<ScreenTapController>("ScreenTapController", [](ScreenTapController& c, const engine::ComponentFields& f) {
        f.Read("_tapAnim", c._tapAnim);
    });
}

}  // namespace campfire
