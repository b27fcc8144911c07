#include "ui/components/UiComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/components/DestroyerComponent.h"
#include "ui/components/DontDestroyObject.h"
#include "ui/components/EmptyCanvasRaycastTarget.h"
#include "ui/components/RotatorComponent.h"

namespace campfire {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<RotatorComponent>("RotatorComponent", [](RotatorComponent& r, const engine::ComponentFields& f) {
        f.Read("unscaledTime", r.unscaledTime);
        f.Read("localRotation", r.localRotation);
        f.Read("x", r.x);
        f.Read("y", r.y);
        f.Read("z", r.z);
        f.Read("speedX", r.speedX);
        f.Read("speedY", r.speedY);
        f.Read("speedZ", r.speedZ);
    });
    registry.Register<DontDestroyObject>("DontDestroyObject");
    registry.Register<EmptyCanvasRaycastTarget>("EmptyCanvasRaycastTarget",
                                                [](EmptyCanvasRaycastTarget& t, const engine::ComponentFields& f) {
                                                    f.Read("raycastTarget", t.raycastTarget);
                                                });
    registry.Register<DestroyerComponent>("DestroyerComponent");
}

}  // namespace campfire
