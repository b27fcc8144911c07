#include "ui/buttons/ButtonComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void RegisterButtonComponents(engine::ComponentRegistry& r) {
    r.Register<UIButtonComponent>("UIButtonComponent", [](UIButtonComponent& b, const engine::ComponentFields& f) {
        f.Read("_interactable", b._interactable);
        f.Read("_inputDelayMs", b._inputDelayMs);
        f.Read("strategyName", b.strategyName);
    });
}

}  // namespace campfire
