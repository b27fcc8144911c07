/*
 * Registers the debug view under its type name, with a reader that binds the authored _label
 * reference to the component's field.
 */
#include "pickaxe/debug/PickaxeDebugComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "pickaxe/debug/PickaxePlayerDebugView.h"

namespace campfire {

void RegisterPickaxeDebugComponents(engine::ComponentRegistry& r) {
    r.Register<PickaxePlayerDebugView>("PickaxePlayerDebugView", [](PickaxePlayerDebugView& v, const engine::ComponentFields& f) {
        f.ReadRef("_label", v._label);
    });
}

}  // namespace campfire
